// ordenaParcial and selecionaNesimo on all cores: the 5 largest of ten million readings in order,
// and their median, with std::execution::par first, as the standard's parallel algorithms take
// it. In a build without oneTBB the same calls run sequentially, with the same results.
#include <cstddef>
#include <cstdint>
#include <execution>
#include <functional>
#include <iostream>
#include <vector>

#include "ordenacaointerna/partialsort/OrdenaParcialParalelo.h"

int main() {
  std::vector<std::uint64_t> leituras(10'000'000);
  std::uint64_t estado = 26;
  for (auto& x : leituras) {
    estado = estado * 6364136223846793005u + 1442695040888963407u;
    x = estado >> 40;
  }
  namespace op = cap4_ordenacaointerna;
  op::ordenaParcial(std::execution::par, leituras.begin(), leituras.begin() + 5, leituras.end(),
                    std::greater<>());
  std::cout << "largest:";
  for (int i = 0; i < 5; ++i)
    std::cout << ' ' << leituras[i];
  const auto mediana = leituras.begin() + static_cast<std::ptrdiff_t>(leituras.size() / 2);
  op::selecionaNesimo(std::execution::par, leituras.begin(), mediana, leituras.end());
  std::cout << "\nmedian: " << *mediana << '\n';
}
// Writes:
//   largest: 16777215 16777215 16777211 16777211 16777211
//   median: 8387908
