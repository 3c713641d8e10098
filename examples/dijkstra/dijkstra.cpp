// Dijkstra's shortest paths with FPHeap: each town waits in the heap once, and a shorter road
// found to it lowers its distance in place through its handle (diminuiChave), where a heap
// without handles would take a second copy and skip the stale one later.
#include <cstdio>
#include <exception>
#include <limits>
#include <vector>

#include "ordenacaointerna/heap/FPHeap.h"

namespace {

struct Estrada {
  int ate;
  int km;
};

// A town and its distance from the start, as the heap holds it: nearest first.
struct Parada {
  int km;
  int cidade;
};
struct MaisPerto {
  bool operator()(const Parada& a, const Parada& b) const { return a.km < b.km; }
};

}  // namespace

int main() try {
  const char* const nomes[] = {"Recife", "Olinda", "Paulista", "Igarassu", "Goiana", "Itamaraca"};
  const std::vector<std::vector<Estrada>> estradas = {
      {{1, 7}, {2, 20}, {3, 35}},  // Recife
      {{2, 9}, {3, 30}},           // Olinda
      {{3, 12}, {4, 50}},          // Paulista
      {{4, 30}, {5, 15}},          // Igarassu
      {},                          // Goiana
      {{4, 10}},                   // Itamaraca
  };
  constexpr int nenhum = std::numeric_limits<int>::max();
  std::vector<int> km(estradas.size(), nenhum);
  using Fila = cap4_ordenacaointerna::FPHeap<Parada, MaisPerto>;
  std::vector<Fila::Alca> alcas(estradas.size());
  Fila fila;
  km[0] = 0;
  alcas[0] = fila.insere({0, 0});
  int diminuicoes = 0;
  while (!fila.vazia()) {
    const Parada p = fila.retiraMin();  // km[p.cidade] is final from here on
    for (const Estrada& e : estradas[static_cast<std::size_t>(p.cidade)]) {
      const auto ate = static_cast<std::size_t>(e.ate);
      const int novo = p.km + e.km;
      if (novo >= km[ate]) continue;
      if (fila.contem(alcas[ate])) {
        fila.diminuiChave(alcas[ate], {novo, e.ate});
        ++diminuicoes;
      } else {
        alcas[ate] = fila.insere({novo, e.ate});
      }
      km[ate] = novo;
    }
  }
  for (std::size_t c = 0; c < estradas.size(); ++c)
    std::printf("%s: %d km\n", nomes[c], km[c]);
  std::printf("distances lowered in the heap: %d\n", diminuicoes);
} catch (const std::exception& e) {
  // FPHeap throws on misuse (std::out_of_range, std::invalid_argument) and when it cannot grow.
  std::fprintf(stderr, "%s\n", e.what());
  return 1;
}
// Writes:
//   Recife: 0 km
//   Olinda: 7 km
//   Paulista: 16 km
//   Igarassu: 28 km
//   Goiana: 53 km
//   Itamaraca: 43 km
//   distances lowered in the heap: 4
