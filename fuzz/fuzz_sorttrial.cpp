// sorttrial's command line and input handling: the bytes up to the first newline are the
// arguments (separated by blanks), the rest is standard input, read for k. The clock is replayed
// from seed 0 unless the arguments give one, so every input replays. Any input gives the help
// text with status 0, one "Erro: " line for a bad option with status 1, the whole trial (14 lines,
// every verdict "OK: ") with status 0, or the shuffled line and one "Erro: " line after the
// prompt with status 1.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "ordenacaointerna/permutation/PermutacaoRandomica.h"
#include "programs/sorttrial/TestaOrdenacaoParcial.h"

namespace {

std::vector<std::string> linhasDe(const std::string& texto) {
  std::vector<std::string> linhas;
  std::istringstream entrada(texto);
  for (std::string linha; std::getline(entrada, linha);)
    linhas.push_back(linha);
  return linhas;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
  using cap4::TestaOrdenacaoParcial;
  const std::string bytes(reinterpret_cast<const char*>(dados), tamanho);
  const std::size_t quebra = bytes.find('\n');
  // The command line ends at the first newline, or before, at a NUL, which no argument holds.
  const std::string linhaDeComando = bytes.substr(0, std::min(quebra, bytes.find('\0')));
  std::vector<std::string> argumentos{"sorttrial"};
  std::istringstream partes(linhaDeComando);
  for (std::string parte; partes >> parte;)
    argumentos.push_back(parte);
  std::vector<char*> argv(argumentos.size() + 1, nullptr);
  std::transform(argumentos.begin(), argumentos.end(), argv.begin(),
                 [](std::string& argumento) { return argumento.data(); });
  std::istringstream entrada(quebra == std::string::npos ? "" : bytes.substr(quebra + 1));
  std::ostringstream saida;

  cap4::PermutacaoRandomica::usaSemente(0);
  const int status = TestaOrdenacaoParcial::executaPrograma(static_cast<int>(argumentos.size()),
                                                            argv.data(), entrada, saida);
  cap4::PermutacaoRandomica::usaPlataforma(nullptr);
  const std::string texto = saida.str();
  const std::vector<std::string> linhas = linhasDe(texto);
  if (texto.empty() || texto.back() != '\n') std::abort();
  if (texto.rfind("Uso: ", 0) == 0) {
    std::ostringstream ajuda;
    TestaOrdenacaoParcial::ajuda("sorttrial", ajuda);
    if (status != 0 || texto != ajuda.str()) std::abort();
  } else if (texto.rfind("Erro: ", 0) == 0) {
    if (status != 1 || linhas.size() != 1) std::abort();
  } else if (status == 1) {
    if (linhas.size() != 2 || linhas[1] != "Valor de k = Erro: k deve ser um inteiro entre 1 e 20")
      std::abort();
  } else if (status == 0) {
    if (linhas.size() != 14 || linhas[0].rfind("Desordenado : ", 0) != 0) std::abort();
    for (int l : {2, 4, 6, 8, 13})
      if (linhas[l].rfind("OK: 1 ", 0) != 0) std::abort();
  } else {
    std::abort();
  }
  return 0;
}
