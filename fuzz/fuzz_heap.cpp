// The bytes drive a session of insere, retiraMin, min, diminuiChave, copia and constroi on an
// owning heap of a capacity they choose, checked against a multiset after every step.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/support/SessaoHeap.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
  const std::string falha = teste::executaSessaoHeap(dados, tamanho);
  if (!falha.empty()) {
    std::fprintf(stderr, "%s\n", falha.c_str());
    std::abort();
  }
  return 0;
}
