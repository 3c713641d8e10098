/// @file
/// ORDENACAOINTERNA_EM_LINHA: a function of the fast path's inner loops that the compiler must
/// inline; ORDENACAOINTERNA_DESENROLA_TRECHO: a loop of a fixed count of at most maximoDesenrolado
/// (a stretch of larguraFiltro elements, a step of Hoare's scan) that it must unroll.
///
/// Design: g++ and clang weigh inlining against the size of the translation unit; in a program
/// that instantiates the fast path for many types they left the block partition's judging loop
/// out of line (192 copies in the benchmark grid, at -O2 and at -O3), and the call then costs more
/// than the judgement of a key. The attribute makes the choice for them where it is known to pay;
/// a compiler without it gets a plain inline. Likewise g++ -O2 left the scan of a stretch that
/// stops at the first hit rolled up, testing at every element what the order asks of the
/// threshold alone (a NaN-aware order on doubles: whether the threshold is NaN), which -O3 hoists;
/// unrolled, the test is made once a stretch. 1000 doubles under such an order, the smallest
/// found by the filter at -O2: 0.72 -> 0.18 us in order, 0.66 -> 0.35 at random
/// (std::partial_sort 0.35 and 0.42). A compiler without the pragma leaves the loop as it is.
#ifndef ORDENACAOINTERNA_RAPIDO_EMLINHA_H
#define ORDENACAOINTERNA_RAPIDO_EMLINHA_H

#if defined(__GNUC__) || defined(__clang__)
#define ORDENACAOINTERNA_EM_LINHA [[gnu::always_inline]] inline
#else
#define ORDENACAOINTERNA_EM_LINHA inline
#endif

// The pragma takes a literal, so the bound is a macro first and the constexpr is made from it.
#define ORDENACAOINTERNA_MAXIMO_DESENROLADO 16

namespace cap4_ordenacaointerna::rapido {

/// The longest loop ORDENACAOINTERNA_DESENROLA_TRECHO unrolls whole, asserted by each loop that
/// takes it.
constexpr int maximoDesenrolado = ORDENACAOINTERNA_MAXIMO_DESENROLADO;

}  // namespace cap4_ordenacaointerna::rapido

#if defined(__GNUC__) || defined(__clang__)
#define ORDENACAOINTERNA_PRAGMA(texto) _Pragma(#texto)
#define ORDENACAOINTERNA_DESENROLA(vezes) ORDENACAOINTERNA_PRAGMA(GCC unroll vezes)
#define ORDENACAOINTERNA_DESENROLA_TRECHO \
  ORDENACAOINTERNA_DESENROLA(ORDENACAOINTERNA_MAXIMO_DESENROLADO)
#else
#define ORDENACAOINTERNA_DESENROLA_TRECHO
#endif

#endif
