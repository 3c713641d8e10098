/// @file
/// ORDENACAOINTERNA_EM_LINHA: a function of the fast path's inner loops that the compiler must
/// inline.
///
/// Design: g++ and clang weigh inlining against the size of the translation unit; in a program
/// that instantiates the fast path for many types they left the block partition's judging loop
/// out of line (192 copies in the benchmark grid, at -O2 and at -O3), and the call then costs more
/// than the judgement of a key. The attribute makes the choice for them where it is known to pay;
/// a compiler without it gets a plain inline.
#ifndef ORDENACAOINTERNA_RAPIDO_EMLINHA_H
#define ORDENACAOINTERNA_RAPIDO_EMLINHA_H

#if defined(__GNUC__) || defined(__clang__)
#define ORDENACAOINTERNA_EM_LINHA [[gnu::always_inline]] inline
#else
#define ORDENACAOINTERNA_EM_LINHA inline
#endif

#endif
