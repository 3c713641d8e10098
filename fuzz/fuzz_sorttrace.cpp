// sorttrace's argument handling: each line of the bytes is one argument (-o and the argument after
// it are dropped, so nothing is written to disk). Any input gives either one "Erro: " line with
// status 1, or status 0 with the usage (no arguments), a whole JSON document, or a whole page.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "programs/sorttrace/TestaRastro.h"

namespace {

bool comeca(const std::string& texto, const std::string& inicio) {
  return texto.compare(0, inicio.size(), inicio) == 0;
}

bool termina(const std::string& texto, const std::string& fim) {
  return texto.size() >= fim.size() &&
         texto.compare(texto.size() - fim.size(), fim.size(), fim) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
  std::istringstream linhas(std::string(reinterpret_cast<const char*>(dados), tamanho));
  std::vector<std::string> argumentos;
  bool pula = false;
  for (std::string linha; std::getline(linhas, linha);) {
    linha.resize(std::min(linha.size(), linha.find('\0')));  // an argument holds no NUL
    if (pula) {
      pula = false;
    } else if (linha == "-o") {
      pula = true;
    } else {
      argumentos.push_back(linha);
    }
  }
  std::ostringstream saida;
  const int status = cap4::TestaRastro::executa(argumentos, saida);
  const std::string texto = saida.str();
  if (status == 1) {
    if (!comeca(texto, "Erro: ") || texto.find('\n') != texto.size() - 1) std::abort();
  } else if (status == 0) {
    const bool uso = argumentos.empty() && comeca(texto, "Uso: ");
    const bool json =
        comeca(texto, R"({"format":"ordenacaointerna-trace")") && termina(texto, "]}\n");
    const bool pagina = comeca(texto, "<!DOCTYPE html>") && termina(texto, "</html>\n");
    if (!uso && !json && !pagina) std::abort();
  } else {
    std::abort();
  }
  return 0;
}
