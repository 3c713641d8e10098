// ordenaParcial's vectorized path for one key type and one order, which the build names by
// ORDENACAOINTERNA_CHAVE (the type), ORDENACAOINTERNA_NOME (its suffix: I32, F64, ...),
// ORDENACAOINTERNA_SENTIDO (Crescente or Decrescente) and ORDENACAOINTERNA_DECRESCENTE (false or
// true, the same order as a template argument): cmake/Highway.cmake compiles this file once
// for each of the twelve, so that they compile in parallel (one unit for all took 37 s and
// 535 MB). Each compile covers every instruction set Highway targets (foreach_target re-includes
// this file per target) and dispatches among them at run time; the code is Vetorial-inl.h.
#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "ordenacaointerna/rapido/VetorialChave.cpp"
#include "hwy/foreach_target.h"  // IWYU pragma: keep

#include "ordenacaointerna/rapido/Vetorial-inl.h"

// The names of this unit's functions, from its type and order.
#define ORDENACAOINTERNA_JUNTA3(a, b, c) a##b##c
#define ORDENACAOINTERNA_NOME_DE(funcao, nome, sentido) \
  ORDENACAOINTERNA_JUNTA3(funcao, nome, sentido)
#define ORDENACAOINTERNA_DESTA(funcao) \
  ORDENACAOINTERNA_NOME_DE(funcao, ORDENACAOINTERNA_NOME, ORDENACAOINTERNA_SENTIDO)
#define ORDENACAOINTERNA_JUNTA2(a, b) a##b
#define ORDENACAOINTERNA_ENTRADA(funcao, sentido) ORDENACAOINTERNA_JUNTA2(funcao, sentido)

HWY_BEFORE_NAMESPACE();
namespace cap4_ordenacaointerna::rapido::HWY_NAMESPACE {

std::size_t ORDENACAOINTERNA_DESTA(seleciona)(ORDENACAOINTERNA_CHAVE* v, std::size_t n,
                                              std::size_t alvo, std::size_t orcamento) {
  return selecionaNoSentido<ORDENACAOINTERNA_CHAVE, ORDENACAOINTERNA_DECRESCENTE>(v, n, alvo,
                                                                                  orcamento);
}
std::size_t ORDENACAOINTERNA_DESTA(ordenaParcial)(ORDENACAOINTERNA_CHAVE* v, std::size_t n,
                                                  std::size_t k, std::size_t orcamento) {
  return ordenaParcialNoSentido<ORDENACAOINTERNA_CHAVE, ORDENACAOINTERNA_DECRESCENTE>(v, n, k,
                                                                                      orcamento);
}

}  // namespace cap4_ordenacaointerna::rapido::HWY_NAMESPACE
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
namespace cap4_ordenacaointerna::rapido {

HWY_EXPORT(ORDENACAOINTERNA_DESTA(seleciona));
HWY_EXPORT(ORDENACAOINTERNA_DESTA(ordenaParcial));

std::size_t ORDENACAOINTERNA_ENTRADA(selecionaVetorial,
                                     ORDENACAOINTERNA_SENTIDO)(ORDENACAOINTERNA_CHAVE* v,
                                                               std::size_t n, std::size_t alvo,
                                                               std::size_t orcamento) {
  return HWY_DYNAMIC_DISPATCH(ORDENACAOINTERNA_DESTA(seleciona))(v, n, alvo, orcamento);
}
std::size_t ORDENACAOINTERNA_ENTRADA(ordenaParcialVetorial,
                                     ORDENACAOINTERNA_SENTIDO)(ORDENACAOINTERNA_CHAVE* v,
                                                               std::size_t n, std::size_t k,
                                                               std::size_t orcamento) {
  return HWY_DYNAMIC_DISPATCH(ORDENACAOINTERNA_DESTA(ordenaParcial))(v, n, k, orcamento);
}

}  // namespace cap4_ordenacaointerna::rapido
#endif
