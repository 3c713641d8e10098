// One operation of the library on MeuItems, for counting its instructions under callgrind:
//
//   instrucoes <operacao> <n> <k> <semente>
//
// operacao is one of the six partial sorts, encontraPivo (position k of 1..n), heap (n insertions,
// n removals, a bulk build and sifts), poucas (quicksortParcial on keys 0..9), tubos and
// tubosSelecao (quicksortParcial and encontraPivo on organ pipes, which reach the budget and
// finish with a heap or the median of medians), or nada (the items alone, to subtract). It uses the
// item path only, as every version of the library has it, so the same source builds against an
// earlier tree and the counts of two versions can be compared: bench/compara_instrucoes.sh does
// that.
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "ordenacaointerna/heap/FPHeapMin.h"
#include "ordenacaointerna/items/MeuItem.h"
#include "ordenacaointerna/partialsort/OrdenacaoParcial.h"

namespace {

using OP = cap4_ordenacaointerna::OrdenacaoParcial<int>;
using Metodo = void (*)(cap4::Item<int>** v, int n, int k);

void encontraPivo(cap4::Item<int>** v, int n, int k) {
  OP::encontraPivo(v, 1, n, k);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) return 2;
  const std::string operacao = argv[1];
  const int n = std::atoi(argv[2]);
  const int k = std::atoi(argv[3]);
  std::mt19937 gerador(static_cast<unsigned>(std::atoi(argv[4])));
  const unsigned distintas = operacao == "poucas" ? 10 : 1000000000;
  std::vector<std::unique_ptr<cap4::MeuItem>> donos;
  std::vector<cap4::Item<int>*> v{nullptr};
  const bool tubos = operacao.rfind("tubos", 0) == 0;
  for (int i = 0; i < n; ++i) {
    const int chave = tubos ? (i < n / 2 ? i : n - i) : static_cast<int>(gerador() % distintas);
    donos.push_back(std::make_unique<cap4::MeuItem>(chave));
    v.push_back(donos.back().get());
  }
  // Called through a pointer, each method is compiled as the function of its own it is in the
  // library, the same way in both trees, whatever main around it looks like.
  Metodo volatile metodo = nullptr;
  if (operacao == "selecaoParcial") {
    metodo = &OP::selecaoParcial;
  } else if (operacao == "insercaoParcial") {
    metodo = &OP::insercaoParcial;
  } else if (operacao == "insercaoParcial2") {
    metodo = &OP::insercaoParcial2;
  } else if (operacao == "heapsortParcial") {
    metodo = &OP::heapsortParcial;
  } else if (operacao == "quicksortParcial" || operacao == "poucas" || operacao == "tubos") {
    metodo = &OP::quicksortParcial;
  } else if (operacao == "tevosortParcial") {
    metodo = &OP::tevosortParcial;
  } else if (operacao == "encontraPivo" || operacao == "tubosSelecao") {
    metodo = &encontraPivo;
  } else if (operacao == "heap") {
    cap4_ordenacaointerna::FPHeapMin heap(n);
    for (int i = 1; i <= n; ++i)
      heap.insere(v[i]);
    for (int i = 1; i <= n; ++i)
      v[i] = heap.retiraMin();
    cap4_ordenacaointerna::FPHeapMin vista(v.data(), n);
    vista.constroi();
    for (int d = n; d >= 2; d -= 3)
      vista.refaz(1, d);
  } else if (operacao != "nada") {
    return 3;
  }
  if (metodo != nullptr) metodo(v.data(), n, k);
  // The result is read, so that no step is optimised away.
  long long soma = 0;
  for (int i = 1; i <= n; ++i)
    soma += v[static_cast<std::size_t>(i)]->recuperaChave() * (i % 7);
  volatile long long lida = soma;
  static_cast<void>(lida);
  return 0;
}
