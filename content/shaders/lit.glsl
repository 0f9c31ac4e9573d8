// Built with ALOFT, for what falls through the air such as rain: the fog of war veils it as it veils the ground seen
// behind it.
flat varying float opacity;
flat varying vec3 light;  // of the face, the glow in it
varying vec3 paint;  // the colour as the haze, the grading and the fog leave it
varying vec3 veil;  // what the haze and the fog add to it

#ifdef VERTEX
layout(location = 8) in vec4 _TeamColor;
layout(location = 9) in vec4 _Tint;

void main() {
  vec3 worldNormal;
  vec3 world = WorldPosition(worldNormal);
#ifdef ALOFT
  vec4 finishing = Finishing(world, Sight(GroundBehind(world)));
#else
  vec4 finishing = Finishing(world, Sight(world));
#endif
  paint = color.rgb * mix(vec3(1.0), _TeamColor.rgb, color.a) * _Tint.rgb * grading * finishing.a;
  veil = finishing.rgb;
  light = mix(Light(worldNormal), vec3(1.0), surface.x);
  opacity = _Tint.a;
  Place(world);
}
#else
void main() { pixel = vec4(paint * light + veil, 1.0) * opacity; }
#endif
