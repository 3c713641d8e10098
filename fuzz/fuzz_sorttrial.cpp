// sorttrial's input handling: the bytes are standard input, read for k. Any input gives either the
// whole trial (14 lines, every verdict "OK: ") with status 0, or the shuffled line and one
// "Erro: " line after the prompt with status 1.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "items/MeuItem.h"
#include "programs/sorttrial/TestaOrdenacaoParcial.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
  using cap4::TestaOrdenacaoParcial;
  constexpr int n = TestaOrdenacaoParcial::itensDoTeste;
  std::vector<std::unique_ptr<cap4::MeuItem>> donos;
  std::vector<cap4::Item<int>*> mestre{nullptr};
  for (int i = 0; i < n; ++i) {
    donos.push_back(std::make_unique<cap4::MeuItem>((7 * i) % n + 1));  // a fixed shuffle
    mestre.push_back(donos.back().get());
  }
  std::istringstream entrada(std::string(reinterpret_cast<const char*>(dados), tamanho));
  std::ostringstream saida;

  const int status = TestaOrdenacaoParcial::executa(mestre.data(), entrada, saida);
  std::vector<std::string> linhas;
  std::istringstream texto(saida.str());
  for (std::string linha; std::getline(texto, linha);)
    linhas.push_back(linha);
  if (saida.str().back() != '\n') std::abort();
  if (status == 1) {
    if (linhas.size() != 2 || linhas[1] != "Valor de k = Erro: k deve ser um inteiro entre 1 e 20")
      std::abort();
  } else if (status == 0) {
    if (linhas.size() != 14) std::abort();
    for (int l : {2, 4, 6, 8, 13})
      if (linhas[l].rfind("OK: 1 ", 0) != 0) std::abort();
  } else {
    std::abort();
  }
  return 0;
}
