// A card laid flat, two metres across before scaling, that darkens towards its middle.
uniform vec4 _Color;

varying vec2 across;

#ifdef VERTEX
void main() {
  across = position.xy * 2.0;
  Place(ToWorld(vec4(across.x, 0.0, across.y, 1.0)));
}
#else
void main() { pixel = vec4(_Color.rgb, 1.0) * _Color.a * (1.0 - smoothstep(0.35, 1.0, length(across))); }
#endif
