// The six partial sorts against std::partial_sort and std::nth_element + std::sort, on the same
// Item<int>* arrays compared through the same `compara`. Each benchmark reports, from untimed
// passes over counting items, the comparisons per item and their ratio to the lower bound for
// selecting and ordering the k smallest; quicksortParcial on random keys also reports the ratio
// to the expected count of partial quicksort with a random pivot.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "bench/Bancada.h"
#include "bench/Entradas.h"
#include "ordenacaointerna/partialsort/MetodosParciais.h"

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
  bool quadratico;                                             // O(nk) on every input
  long long (*maximoDeComparacoes)(long long n, long long k);  // null: no bound named
};

// The six methods of the library's table, then the standard library's two ways.
const std::vector<Metodo>& metodos() {
  static const std::vector<Metodo> lista = [] {
    std::vector<Metodo> todos;
    todos.reserve(cap4_ordenacaointerna::metodosParciais.size() + 2);
    std::transform(cap4_ordenacaointerna::metodosParciais.begin(),
                   cap4_ordenacaointerna::metodosParciais.end(), std::back_inserter(todos),
                   [](const auto& m) {
                     return Metodo{m.nome, m.itens, m.quadratico, m.maximoDeComparacoes};
                   });
    todos.push_back({"std::partial_sort", &partialSort, false, nullptr});
    todos.push_back({"std::nth_element+sort", &nthElementSort, false, nullptr});
    return todos;
  }();
  return lista;
}

// The O(nk) methods run only where n k stays below this, so that the suite ends in reasonable
// time.
constexpr double maiorTrabalhoQuadratico = 1e8;

bool cabe(const Metodo& m, int n, int k) {
  return !m.quadratico || static_cast<double>(n) * k <= maiorTrabalhoQuadratico;
}

// An input: a named shape, or the keys the adversary fixes while quicksortParcial orders the
// whole array (the same keys for every k and every contender).
struct Entrada {
  Forma forma;
  bool adversaria;
  const char* nome() const { return adversaria ? "adversary" : nomeDa(forma); }
  std::vector<int> chaves(int n, std::uint32_t semente) const {
    if (!adversaria) return geraChaves(forma, n, semente);
    return teste::chavesAdversarias(n, [n](Item<int>** v) { OP::quicksortParcial(v, n, n); });
  }
};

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

void mede(benchmark::State& estado, const Metodo& m, Entrada entrada, int n, int k) {
  constexpr std::uint32_t semente = 20261222;
  const std::vector<int> chaves = entrada.chaves(n, semente);
  const Arranjo<> arranjo(chaves);
  std::vector<Item<int>*> trabalho(arranjo.v);
  cronometra(
      estado, [&] { std::copy(arranjo.v.begin(), arranjo.v.end(), trabalho.begin()); },
      [&] { m.ordena(trabalho.data(), n, k); });

  // Random keys are counted over several seeds; the other shapes have one input each.
  const bool aleatoria = entrada.forma == Forma::aleatoria && !entrada.adversaria;
  const int sementes = aleatoria && !configuracao().fumaca ? 5 : 1;
  double comparacoes = 0;
  for (int s = 0; s < sementes; ++s)
    comparacoes += s == 0 ? contaComparacoes(m, chaves, k)
                          : contaComparacoes(m, entrada.chaves(n, semente + s), k);
  comparacoes /= sementes;
  estado.counters["cmp_per_item"] = comparacoes / n;
  // The guarantee, from the library's own bound, for the report to set beside the count.
  if (m.maximoDeComparacoes != nullptr)
    estado.counters["cmp_bound_per_item"] =
        static_cast<double>(m.maximoDeComparacoes(n, k)) / static_cast<double>(n);
  estado.counters["cmp_lower_bound_ratio"] = comparacoes / limiteInferior(n, k);
  if (aleatoria && std::string(m.nome) == "quicksortParcial")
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
  const Entrada entradas[] = {
      {Forma::aleatoria, false},       {Forma::crescente, false},      {Forma::decrescente, false},
      {Forma::poucasChaves, false},    {Forma::tubos, false},          {Forma::serra, false},
      {Forma::matadorMediana3, false}, {Forma::metadeOrdenada, false}, {Forma::aleatoria, true},
  };
  for (int n : configuracao().tamanhos())
    for (const Entrada& entrada : entradas)
      for (int k : valoresDeK(n))
        for (const Metodo& m : metodos()) {
          if (!cabe(m, n, k)) continue;
          const std::string nome = std::string("partial/") + m.nome + "/" + entrada.nome() +
                                   "/n:" + std::to_string(n) + "/k:" + std::to_string(k);
          ajusta(benchmark::RegisterBenchmark(
              nome.c_str(),
              [&m, entrada, n, k](benchmark::State& e) { mede(e, m, entrada, n, k); }));
        }
}

}  // namespace bancada
