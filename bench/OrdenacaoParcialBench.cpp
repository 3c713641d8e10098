// The six partial sorts against std::partial_sort and std::nth_element + std::sort, on the same
// Item<int>* arrays compared through the same `compara`. Each benchmark reports, from untimed
// passes over counting items, the comparisons per item and their ratio to the lower bound for
// selecting and ordering the k smallest; quicksortParcial on random keys also reports the ratio
// to the expected count of partial quicksort with a random pivot.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "bench/Bancada.h"
#include "bench/Entradas.h"
#include "partialsort/OrdenacaoParcial.h"

namespace bancada {

namespace {

using cap4::Item;
using OP = cap4_ordenacaointerna::OrdenacaoParcial<int>;

bool menor(const Item<int>* a, const Item<int>* b) {
  return a->compara(b) < 0;
}

void partialSort(Item<int>** v, int n, int k) {
  std::partial_sort(v + 1, v + 1 + k, v + 1 + n, menor);
}

void nthElementSort(Item<int>** v, int n, int k) {
  if (k < n) std::nth_element(v + 1, v + k, v + 1 + n, menor);
  std::sort(v + 1, v + 1 + k, menor);
}

struct Metodo {
  const char* nome;
  void (*ordena)(Item<int>** v, int n, int k);
  bool quadratico;  // O(nk) on every input
  bool pivoDoMeio;  // partitions around the middle item: O(n^2) on organ pipe keys
};

const Metodo metodos[] = {
    {"selecaoParcial", &OP::selecaoParcial, true, false},
    {"insercaoParcial", &OP::insercaoParcial, true, false},
    {"insercaoParcial2", &OP::insercaoParcial2, true, false},
    {"heapsortParcial", &OP::heapsortParcial, false, false},
    {"quicksortParcial", &OP::quicksortParcial, false, true},
    {"tevosortParcial", &OP::tevosortParcial, false, true},
    {"std::partial_sort", &partialSort, false, false},
    {"std::nth_element+sort", &nthElementSort, false, false},
};

// The most comparisons a quadratic run may take, so that the suite ends in reasonable time.
constexpr double maiorTrabalhoQuadratico = 1e10;

// Whether a run of m on n items of this shape stays within reasonable time.
bool cabe(const Metodo& m, Forma forma, int n, int k) {
  const double n2 = static_cast<double>(n) * n;
  if (m.pivoDoMeio && forma == Forma::tubos && n2 > maiorTrabalhoQuadratico) return false;
  return !m.quadratico || static_cast<double>(n) * k <= maiorTrabalhoQuadratico / 100;
}

// n - k + ceil(log2(n (n-1) ... (n-k+2))): comparisons any method needs, in the worst case, to
// find the k smallest and order them.
double limiteInferior(int n, int k) {
  const double log2Produto = (std::lgamma(n + 1.0) - std::lgamma(n - k + 2.0)) / std::log(2.0);
  return n - k + std::ceil(log2Produto - 1e-9);
}

double harmonico(int m) {
  double h = 0;
  for (int i = m; i >= 1; --i)
    h += 1.0 / i;
  return h;
}

// Expected comparisons of partial quicksort with a random pivot on distinct keys.
double esperadoQuicksortParcial(int n, int k) {
  return 2.0 * n + 2.0 * (n + 1) * harmonico(n) - 2.0 * (n + 3 - k) * harmonico(n + 1 - k) -
         6.0 * k + 6;
}

// Comparisons of one run on counting items.
double contaComparacoes(const Metodo& m, const std::vector<int>& chaves, int k) {
  Arranjo<ItemContado> arranjo(chaves);
  ItemContado::comparacoes = 0;
  m.ordena(arranjo.v.data(), arranjo.n(), k);
  return static_cast<double>(ItemContado::comparacoes);
}

void mede(benchmark::State& estado, const Metodo& m, Forma forma, int n, int k) {
  constexpr std::uint32_t semente = 20261222;
  const std::vector<int> chaves = geraChaves(forma, n, semente);
  const Arranjo<> arranjo(chaves);
  std::vector<Item<int>*> trabalho(arranjo.v);
  cronometra(
      estado, [&] { std::copy(arranjo.v.begin(), arranjo.v.end(), trabalho.begin()); },
      [&] { m.ordena(trabalho.data(), n, k); });

  // Random keys are counted over several seeds; the other shapes have one input each.
  const int sementes = forma == Forma::aleatoria && !configuracao().fumaca ? 5 : 1;
  double comparacoes = 0;
  for (int s = 0; s < sementes; ++s)
    comparacoes += contaComparacoes(m, geraChaves(forma, n, semente + s), k);
  comparacoes /= sementes;
  estado.counters["cmp_per_item"] = comparacoes / n;
  estado.counters["cmp_lower_bound_ratio"] = comparacoes / limiteInferior(n, k);
  if (forma == Forma::aleatoria && m.ordena == &OP::quicksortParcial)
    estado.counters["cmp_expected_ratio"] = comparacoes / esperadoQuicksortParcial(n, k);
}

std::vector<int> valoresDeK(int n) {
  std::vector<int> ks;
  for (int k : {1, 10, 1000, n / 10, n / 2, n})
    if (k >= 1 && k <= n && std::find(ks.begin(), ks.end(), k) == ks.end()) ks.push_back(k);
  return ks;
}

}  // namespace

void registraOrdenacoes() {
  const Forma formas[] = {Forma::aleatoria, Forma::crescente, Forma::decrescente,
                          Forma::poucasChaves, Forma::tubos};
  for (int n : configuracao().tamanhos())
    for (Forma forma : formas)
      for (int k : valoresDeK(n))
        for (const Metodo& m : metodos) {
          if (!cabe(m, forma, n, k)) continue;
          const std::string nome = std::string("partial/") + m.nome + "/" + nomeDa(forma) +
                                   "/n:" + std::to_string(n) + "/k:" + std::to_string(k);
          ajusta(benchmark::RegisterBenchmark(
              nome.c_str(), [&m, forma, n, k](benchmark::State& e) { mede(e, m, forma, n, k); }));
        }
}

}  // namespace bancada
