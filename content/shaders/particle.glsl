// A soft disc that faces the camera.
uniform float _Glow;  // at 1 it only adds light

varying vec2 across;
flat varying vec4 tint;

#ifdef VERTEX
layout(location = 9) in vec4 _Tint;

void main() {
  across = position.xy * 2.0;
  tint = vec4(Finish(_Tint.rgb, Origin()), 1.0 - _Glow) * _Tint.a;
  Place(Origin() + (cameraRight * position.x + cameraUp * position.y) * placementX.x);
}
#else
void main() { pixel = tint * (1.0 - smoothstep(0.1, 1.0, length(across))); }
#endif
