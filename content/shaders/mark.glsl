// Plain colour, untouched by light or fog: for the minimap.
flat varying vec3 paint;

#ifdef VERTEX
layout(location = 8) in vec4 _TeamColor;
layout(location = 9) in vec4 _Tint;

void main() {
  paint = color.rgb * mix(vec3(1.0), _TeamColor.rgb, color.a) * _Tint.rgb;
  Place(WorldPosition());
}
#else
void main() { pixel = vec4(paint, 1.0); }
#endif
