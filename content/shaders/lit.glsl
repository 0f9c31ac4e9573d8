// Built with ALOFT, for what falls through the air such as rain: the fog of war veils it as it veils the ground seen
// behind it.
flat varying float opacity;
varying vec3 shade;

#ifdef VERTEX
layout(location = 8) in vec4 _TeamColor;
layout(location = 9) in vec4 _Tint;

void main() {
  vec3 world = WorldPosition();
  vec3 paint = color.rgb * mix(vec3(1.0), _TeamColor.rgb, color.a) * _Tint.rgb;
  vec3 lit = paint * mix(Light(WorldNormal()), vec3(1.0), surface.x);
#ifdef ALOFT
  shade = Veil(Haze(lit, world) * grading, Sight(GroundBehind(world)));
#else
  shade = Finish(lit, world);
#endif
  opacity = _Tint.a;
  Place(world);
}
#else
void main() { pixel = vec4(shade, 1.0) * opacity; }
#endif
