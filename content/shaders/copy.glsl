varying vec2 uv;

#ifdef VERTEX
void main() { uv = CoverTarget(); }
#else
uniform sampler2D _Source;

void main() { pixel = texture(_Source, uv); }
#endif
