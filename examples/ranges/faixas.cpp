// The partial sorts on a caller's own data: a std::vector<int> with the default order, a vector
// of structs with a lambda, strings, and move-only elements; no item to wrap, nothing to index
// from 1.
#include <algorithm>
#include <iostream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "ordenacaointerna/partialsort/OrdenacaoParcialFaixa.h"

namespace oi = cap4_ordenacaointerna;

struct Cidade {
  std::string nome;
  int habitantes;
};

int main() {
  // The 4 smallest distances first, ascending; the rest behind them in no promised order.
  std::vector<int> distancias{52, 47, 61, 45, 58, 49, 50, 44, 63, 46, 57, 41};
  oi::quicksortParcial(distancias.begin(), distancias.end(), 4);
  std::cout << "4 nearest:";
  for (int i = 0; i < 4; ++i)
    std::cout << ' ' << distancias[i];
  std::cout << '\n';

  // The 3 largest cities, by a lambda that puts the larger first.
  std::vector<Cidade> cidades{{"Recife", 1488},   {"Manaus", 2063},  {"Curitiba", 1773},
                              {"Belem", 1303},    {"Goiania", 1437}, {"Salvador", 2418},
                              {"Fortaleza", 2428}};
  oi::tevosortParcial(cidades.begin(), cidades.end(), 3,
                      [](const Cidade& a, const Cidade& b) { return a.habitantes > b.habitantes; });
  std::cout << "3 largest:";
  for (int i = 0; i < 3; ++i)
    std::cout << ' ' << cidades[i].nome;
  std::cout << '\n';

  // heapsortParcial leaves its result at the end, the least last.
  std::vector<std::string> nomes{"pera", "uva", "kiwi", "figo", "caju", "lima"};
  oi::heapsortParcial(nomes.begin(), nomes.end(), 2);
  std::cout << "2 first in the alphabet, at the end: " << nomes[5] << ' ' << nomes[4] << '\n';

  // The median, selected in place; move-only elements are moved, never copied.
  const int valores[] = {9, 4, 7, 1, 8};
  std::vector<std::unique_ptr<int>> caixas;
  std::transform(std::begin(valores), std::end(valores), std::back_inserter(caixas),
                 [](int valor) { return std::make_unique<int>(valor); });
  oi::encontraPivo(
      caixas.begin(), caixas.begin() + 2, caixas.end(),
      [](const std::unique_ptr<int>& a, const std::unique_ptr<int>& b) { return *a < *b; });
  std::cout << "median: " << *caixas[2] << '\n';
}
// Writes:
//   4 nearest: 41 44 45 46
//   3 largest: Fortaleza Salvador Manaus
//   2 first in the alphabet, at the end: caju figo
//   median: 7
