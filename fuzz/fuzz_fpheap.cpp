// The bytes drive a session of insere, retiraMin, diminuiChave, alteraChave, remove, copies,
// moves and reserva on FPHeaps built from a range, checked against a sorted multiset and the key
// of every handle after every step; the same session runs on every kind of heap the tests use.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/support/SessaoFPHeap.h"

namespace {

template <class... Tipos>
std::string executaEmTodos(teste::ListaDeTipos<Tipos...>, const std::uint8_t* dados,
                           std::size_t tamanho) {
  std::string falha;
  // The first kind of heap that fails ends the run; cppcheck reads the fold as its first term.
  // cppcheck-suppress knownConditionTrueFalse
  ((falha.empty() ? falha = teste::executaSessaoFPHeap<Tipos>(dados, tamanho) : falha), ...);
  return falha;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
  const std::string falha = executaEmTodos(teste::TiposDeFPHeap(), dados, tamanho);
  if (!falha.empty()) {
    std::fprintf(stderr, "%s\n", falha.c_str());
    std::abort();
  }
  return 0;
}
