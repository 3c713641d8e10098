// queuetrial's input handling: the bytes up to the first newline are the one argument (an option
// or the count), the rest is standard input. Any input gives the help text with status 0, the six
// report lines (or the heap's error after the fourth label) with status 0, or exactly one
// "Erro: " line with status 1.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "programs/queuetrial/TestaFPHeapMin.h"

namespace {

long contaLinhas(const std::string& texto) {
  return std::count(texto.begin(), texto.end(), '\n');
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
  const std::string bytes(reinterpret_cast<const char*>(dados), tamanho);
  const std::size_t quebra = bytes.find('\n');
  // The argument ends at the first newline, or before, at a NUL, which no argument holds.
  const std::string contagem = bytes.substr(0, std::min(quebra, bytes.find('\0')));
  std::istringstream entrada(quebra == std::string::npos ? "" : bytes.substr(quebra + 1));
  std::ostringstream saida;

  const int status = cap4::TestaFPHeapMin::executa(contagem.c_str(), entrada, saida);
  const std::string texto = saida.str();
  if (texto.empty() || texto.back() != '\n') std::abort();
  if (texto.rfind("Uso: ", 0) == 0) {
    std::ostringstream ajuda;
    cap4::TestaFPHeapMin::ajuda("queuetrial", ajuda);
    if (status != 0 || texto != ajuda.str()) std::abort();
  } else if (status == 1) {
    if (texto.rfind("Erro: ", 0) != 0 || contaLinhas(texto) != 1) std::abort();
  } else if (status == 0) {
    const bool cheio = texto.find("Insere 6: Erro: heap cheio\n") != std::string::npos;
    if (texto.rfind("Desordenado: ", 0) != 0 || contaLinhas(texto) != (cheio ? 4 : 6)) std::abort();
  } else {
    std::abort();
  }
  return 0;
}
