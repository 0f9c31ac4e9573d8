// A building that is not there yet: its shape in one translucent colour, whatever the fog and the hour.
flat varying vec4 shade;

#ifdef VERTEX
layout(location = 8) in vec4 _Color;

void main() {
  float relief = dot(Light(WorldNormal()) * color.rgb, vec3(0.33));
  shade = vec4((_Color.rgb * (0.45 + 0.6 * relief) + 0.15 * relief) * _Color.a, _Color.a);
  Place(WorldPosition());
}
#else
void main() { pixel = shade; }
#endif
