// A card laid flat, two metres across before scaling, that takes its tint towards its middle.
varying vec2 across;
flat varying vec4 tint;

#ifdef VERTEX
layout(location = 9) in vec4 _Tint;

void main() {
  tint = vec4(_Tint.rgb, 1.0) * _Tint.a;
  across = position.xy * 2.0;
  Place(ToWorld(vec4(across.x, 0.0, across.y, 1.0)));
}
#else
void main() { pixel = tint * (1.0 - smoothstep(0.35, 1.0, length(across))); }
#endif
