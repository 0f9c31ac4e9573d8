// The hint hand: never darkened by night or fog, and faded by leaving pixels out, so its fingers still hide each other.
flat varying float light;
varying vec3 paint;

#ifdef VERTEX
void main() {
  paint = color.rgb;
  light = 0.72 + 0.28 * dot(WorldNormal(), normalize(vec3(-0.35, 0.9, 0.2)));
  Place(WorldPosition());
}
#else
uniform float _AlphaGlobal;

void main() {
  if (fract(dot(floor(gl_FragCoord.xy), vec2(0.7549, 0.5698))) >= _AlphaGlobal) discard;
  pixel = vec4(paint * light, 1.0);
}
#endif
