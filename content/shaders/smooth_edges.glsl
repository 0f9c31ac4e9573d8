// Softens stair-steps by blurring along an edge, never across it. Flat areas keep their one sample.
// The nine texels around the pixel are fetched once each, and every sample below is mixed from them by hand: a
// software rasteriser filters far more slowly than it fetches.
varying vec2 uv;

#ifdef VERTEX
void main() { uv = CoverTarget(); }
#else
uniform sampler2D _Source;

ivec2 size;
ivec2 middle;

vec3 Texel(int x, int y) { return texelFetch(_Source, clamp(middle + ivec2(x, y), ivec2(0), size - 1), 0).rgb; }

// Filtered between nine values laid out as the texels around the middle one, as the hardware would filter them, at an
// offset of at most a texel from the middle. Written once for the colours and once more, by the same words, for their
// brightness alone: the rasteriser pays for every channel that it mixes, and the edge is found from brightness alone.
#define FILTERED(T, Name, lb, mb, rb, lm, mm, rm, la, ma, ra)                      \
  T Name(vec2 offset) {                                                           \
    vec2 weight = abs(offset);                                                    \
    bool left = offset.x < 0.0;                                                   \
    bool below = offset.y < 0.0;                                                  \
    T side = left ? lm : rm;                                                      \
    T row = below ? mb : ma;                                                      \
    T corner = below ? (left ? lb : rb) : (left ? la : ra);                       \
    return mix(mix(mm, side, weight.x), mix(row, corner, weight.x), weight.y);    \
  }

// The texels by where they lie from the middle one: Left, Middle or Right, then Below, Middle or Above.
vec3 lb, mb, rb, lm, mm, rm, la, ma, ra;
FILTERED(vec3, At, lb, mb, rb, lm, mm, rm, la, ma, ra)

float Brightness(vec3 color) { return dot(color, vec3(0.3, 0.55, 0.15)); }

// The brightness of each of the texels.
float blb, bmb, brb, blm, bmm, brm, bla, bma, bra;
FILTERED(float, Brightness, blb, bmb, brb, blm, bmm, brm, bla, bma, bra)

void main() {
  size = textureSize(_Source, 0);
  vec2 place = uv * vec2(size);
  middle = ivec2(floor(place));
  // Where the picture is as large as the screen, this is nought.
  vec2 within = place - vec2(middle) - 0.5;
  lb = Texel(-1, -1);
  mb = Texel(0, -1);
  rb = Texel(1, -1);
  lm = Texel(-1, 0);
  mm = Texel(0, 0);
  rm = Texel(1, 0);
  la = Texel(-1, 1);
  ma = Texel(0, 1);
  ra = Texel(1, 1);
  blb = Brightness(lb);
  bmb = Brightness(mb);
  brb = Brightness(rb);
  blm = Brightness(lm);
  bmm = Brightness(mm);
  brm = Brightness(rm);
  bla = Brightness(la);
  bma = Brightness(ma);
  bra = Brightness(ra);
  float rising = Brightness(within + 0.5) - Brightness(within - 0.5);
  float falling = Brightness(within + vec2(-0.5, 0.5)) - Brightness(within + vec2(0.5, -0.5));
  vec2 along = vec2(rising + falling, falling - rising);
  vec2 reach = 0.55 * along / (length(along) + 0.04);
  pixel = vec4((At(clamp(within + reach, -1.0, 1.0)) + At(clamp(within - reach, -1.0, 1.0))) * 0.5, 1.0);
}
#endif
