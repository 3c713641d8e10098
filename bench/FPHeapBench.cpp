// FPHeap against std::priority_queue on push/pop mixes of ints and of 64-byte records, and in
// Dijkstra's shortest paths on random sparse graphs: FPHeap with decrease-key, against
// std::priority_queue with lazy deletion and, when Boost is there, Boost.Heap's mutable heaps
// with their own decrease-key. Every contender of a benchmark runs on the same input; the
// distances of every Dijkstra are checked against the first one's, untimed.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <queue>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "bench/Bancada.h"
#include "ordenacaointerna/heap/FPHeap.h"

#ifdef ORDENACAOINTERNA_BENCH_BOOST
#include <boost/heap/d_ary_heap.hpp>
#include <boost/heap/fibonacci_heap.hpp>
#include <boost/heap/pairing_heap.hpp>
#endif

namespace bancada {

namespace {

using cap4_ordenacaointerna::FPHeap;

constexpr std::uint32_t semente = 20261223;

// ---- push/pop mixes

// A 64-byte record ordered by its key; the rest is payload that every move carries.
struct Registro {
  std::uint64_t chave;
  std::uint64_t carga[7];
};
static_assert(sizeof(Registro) == 64, "the record is 64 bytes");

struct MenorRegistro {
  bool operator()(const Registro& a, const Registro& b) const { return a.chave < b.chave; }
};
struct MaiorRegistro {
  bool operator()(const Registro& a, const Registro& b) const { return a.chave > b.chave; }
};

// The element types and their orders: FPHeap takes the order, std::priority_queue its inverse
// (it keeps the greatest on top).
struct DeInteiros {
  using T = int;
  using Menor = std::less<>;
  using Maior = std::greater<>;
  static const char* nome() { return "int"; }
  static T faz(std::uint64_t chave) { return static_cast<int>(chave); }
  static std::uint64_t chave(const T& x) { return static_cast<std::uint64_t>(x); }
};
struct DeRegistros {
  using T = Registro;
  using Menor = MenorRegistro;
  using Maior = MaiorRegistro;
  static const char* nome() { return "record64"; }
  static T faz(std::uint64_t chave) { return Registro{chave, {chave, 1, 2, 3, 4, 5, 6}}; }
  static std::uint64_t chave(const T& x) { return x.chave; }
};

// The two queues behind one face, so that every mix is written once.
template <typename E, int A = 4>
struct ComFPHeap {
  FPHeap<typename E::T, typename E::Menor, A> heap;
  explicit ComFPHeap(std::size_t n) { heap.reserva(n); }
  void poe(typename E::T x) { heap.insere(std::move(x)); }
  typename E::T tira() { return heap.retiraMin(); }
};
template <typename E>
struct ComPriorityQueue {
  std::priority_queue<typename E::T, std::vector<typename E::T>, typename E::Maior> fila;
  explicit ComPriorityQueue(std::size_t n) {
    std::vector<typename E::T> reserva;
    reserva.reserve(n);
    fila = decltype(fila)(typename E::Maior(), std::move(reserva));
  }
  void poe(typename E::T x) { fila.push(std::move(x)); }
  typename E::T tira() {
    typename E::T x = fila.top();
    fila.pop();
    return x;
  }
};

std::vector<std::uint64_t> chavesAleatorias(std::size_t n) {
  std::mt19937_64 gerador(semente);
  std::uniform_int_distribution<std::uint64_t> chave(0, std::numeric_limits<int>::max());
  std::vector<std::uint64_t> chaves(n);
  std::generate(chaves.begin(), chaves.end(), [&] { return chave(gerador); });
  return chaves;
}

// n pushes, then n pops.
template <typename Fila, typename E>
void encheEsvazia(benchmark::State& estado, int n) {
  const std::vector<std::uint64_t> chaves = chavesAleatorias(static_cast<std::size_t>(n));
  cronometra(
      estado, [] {},
      [&] {
        Fila fila(chaves.size());
        for (std::uint64_t c : chaves)
          fila.poe(E::faz(c));
        for (std::size_t i = 0; i < chaves.size(); ++i)
          benchmark::DoNotOptimize(fila.tira());
      });
}

// The hold model of event simulation: n pushes, then n times a pop and a push of the popped key
// plus a random step, then n pops; the queue holds n throughout the middle.
template <typename Fila, typename E>
void mantem(benchmark::State& estado, int n) {
  const std::vector<std::uint64_t> chaves = chavesAleatorias(2 * static_cast<std::size_t>(n));
  cronometra(
      estado, [] {},
      [&] {
        Fila fila(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i)
          fila.poe(E::faz(chaves[static_cast<std::size_t>(i)]));
        for (int i = 0; i < n; ++i) {
          typename E::T x = fila.tira();
          fila.poe(
              E::faz(E::chave(x) +
                     chaves[static_cast<std::size_t>(n) + static_cast<std::size_t>(i)] % 1024));
        }
        for (int i = 0; i < n; ++i)
          benchmark::DoNotOptimize(fila.tira());
      });
}

// ---- Dijkstra

// A directed graph in compressed rows: the arcs out of v are arcos[inicio[v]..inicio[v + 1]).
struct Grafo {
  struct Arco {
    std::uint32_t destino;
    std::uint32_t peso;
  };
  std::vector<std::uint32_t> inicio;
  std::vector<Arco> arcos;
  std::uint32_t vertices() const { return static_cast<std::uint32_t>(inicio.size() - 1); }
};

constexpr std::uint32_t arcosPorVertice = 8;
constexpr std::uint32_t pesoMaximo = 1000000;

// n vertices, each with arcosPorVertice arcs to uniformly drawn vertices, weights uniform in
// 1..pesoMaximo.
Grafo grafoAleatorio(std::uint32_t n) {
  std::mt19937 gerador(semente + n);
  std::uniform_int_distribution<std::uint32_t> vertice(0, n - 1), peso(1, pesoMaximo);
  Grafo g;
  g.inicio.reserve(n + 1);
  g.arcos.reserve(std::size_t{n} * arcosPorVertice);
  for (std::uint32_t v = 0; v < n; ++v) {
    g.inicio.push_back(static_cast<std::uint32_t>(g.arcos.size()));
    for (std::uint32_t a = 0; a < arcosPorVertice; ++a)
      g.arcos.push_back({vertice(gerador), peso(gerador)});
  }
  g.inicio.push_back(static_cast<std::uint32_t>(g.arcos.size()));
  return g;
}

using Distancia = std::uint64_t;
constexpr Distancia infinita = std::numeric_limits<Distancia>::max();

// A vertex with its tentative distance: what every queue holds.
struct Candidato {
  Distancia distancia;
  std::uint32_t vertice;
};
struct MenorCandidato {
  bool operator()(const Candidato& a, const Candidato& b) const {
    return a.distancia < b.distancia;
  }
};
struct MaiorCandidato {
  bool operator()(const Candidato& a, const Candidato& b) const {
    return a.distancia > b.distancia;
  }
};

// FPHeap with decrease-key: each vertex is in the queue at most once, its handle beside its
// distance, so that the arc that improves a distance finds the handle in the same cache line.
template <int A>
void dijkstraFPHeap(const Grafo& g, std::vector<Distancia>& d) {
  using Heap = FPHeap<Candidato, MenorCandidato, A>;
  struct Estado {
    Distancia distancia = infinita;
    typename Heap::Alca alca;
  };
  std::vector<Estado> estado(g.vertices());
  Heap heap;
  estado[0].distancia = 0;
  estado[0].alca = heap.insere({0, 0});
  while (!heap.vazia()) {
    const Candidato u = heap.retiraMin();
    for (std::uint32_t a = g.inicio[u.vertice]; a < g.inicio[u.vertice + 1]; ++a) {
      const Grafo::Arco arco = g.arcos[a];
      Estado& v = estado[arco.destino];
      const Distancia nova = u.distancia + arco.peso;
      if (nova >= v.distancia) continue;
      if (v.distancia == infinita) {
        v.alca = heap.insere({nova, arco.destino});
      } else {
        heap.diminuiChave(v.alca, {nova, arco.destino});
      }
      v.distancia = nova;
    }
  }
  for (std::uint32_t v = 0; v < g.vertices(); ++v)
    d[v] = estado[v].distancia;
}

// std::priority_queue with lazy deletion: an improved distance is pushed again, and a popped
// entry older than its vertex's distance is skipped.
void dijkstraPriorityQueue(const Grafo& g, std::vector<Distancia>& d) {
  std::priority_queue<Candidato, std::vector<Candidato>, MaiorCandidato> fila;
  d[0] = 0;
  fila.push({0, 0});
  while (!fila.empty()) {
    const Candidato u = fila.top();
    fila.pop();
    if (u.distancia != d[u.vertice]) continue;
    for (std::uint32_t a = g.inicio[u.vertice]; a < g.inicio[u.vertice + 1]; ++a) {
      const Grafo::Arco arco = g.arcos[a];
      const Distancia nova = u.distancia + arco.peso;
      if (nova >= d[arco.destino]) continue;
      d[arco.destino] = nova;
      fila.push({nova, arco.destino});
    }
  }
}

#ifdef ORDENACAOINTERNA_BENCH_BOOST
// A Boost.Heap mutable heap with its own handles. Boost.Heap keeps on top what its comparison
// ranks greatest, so with MaiorCandidato the least distance is on top, and a smaller distance is
// an `increase` in its terms.
template <typename Heap>
void dijkstraBoost(const Grafo& g, std::vector<Distancia>& d) {
  std::vector<typename Heap::handle_type> alcas(g.vertices());
  Heap heap;
  d[0] = 0;
  alcas[0] = heap.push({0, 0});
  while (!heap.empty()) {
    const Candidato u = heap.top();
    heap.pop();
    for (std::uint32_t a = g.inicio[u.vertice]; a < g.inicio[u.vertice + 1]; ++a) {
      const Grafo::Arco arco = g.arcos[a];
      const Distancia nova = u.distancia + arco.peso;
      Distancia& atual = d[arco.destino];
      if (nova >= atual) continue;
      if (atual == infinita) {
        alcas[arco.destino] = heap.push({nova, arco.destino});
      } else {
        heap.increase(alcas[arco.destino], {nova, arco.destino});
      }
      atual = nova;
    }
  }
}

namespace bh = boost::heap;
using DAryBoost =
    bh::d_ary_heap<Candidato, bh::arity<4>, bh::mutable_<true>, bh::compare<MaiorCandidato>>;
using PairingBoost = bh::pairing_heap<Candidato, bh::compare<MaiorCandidato>>;
using FibonacciBoost = bh::fibonacci_heap<Candidato, bh::compare<MaiorCandidato>>;
#endif

using Dijkstra = void (*)(const Grafo&, std::vector<Distancia>&);

// The contenders; the first one's distances are the reference for the others.
const std::pair<const char*, Dijkstra> dijkstras[] = {
    {"FPHeap", &dijkstraFPHeap<4>},
    {"FPHeap<2>", &dijkstraFPHeap<2>},
    {"std::priority_queue", &dijkstraPriorityQueue},
#ifdef ORDENACAOINTERNA_BENCH_BOOST
    {"boost::d_ary_heap<4>", &dijkstraBoost<DAryBoost>},
    {"boost::pairing_heap", &dijkstraBoost<PairingBoost>},
    {"boost::fibonacci_heap", &dijkstraBoost<FibonacciBoost>},
#endif
};

const Grafo& grafoDe(std::uint32_t n) {
  static std::vector<std::pair<std::uint32_t, Grafo>> feitos;
  for (const auto& [m, g] : feitos)
    if (m == n) return g;
  feitos.emplace_back(n, grafoAleatorio(n));
  return feitos.back().second;
}

const std::vector<Distancia>& referenciaDe(std::uint32_t n) {
  static std::vector<std::pair<std::uint32_t, std::vector<Distancia>>> feitas;
  for (const auto& [m, d] : feitas)
    if (m == n) return d;
  std::vector<Distancia> d(n, infinita);
  dijkstras[0].second(grafoDe(n), d);
  feitas.emplace_back(n, std::move(d));
  return feitas.back().second;
}

void mede(benchmark::State& estado, Dijkstra dijkstra, int n) {
  const auto vertices = static_cast<std::uint32_t>(n);
  const Grafo& g = grafoDe(vertices);
  std::vector<Distancia> d;
  cronometra(
      estado, [&] { d.assign(vertices, infinita); }, [&] { dijkstra(g, d); });
  if (d != referenciaDe(vertices)) estado.SkipWithError("distances differ from the reference");
  const auto alcancados =
      std::count_if(d.begin(), d.end(), [](Distancia x) { return x != infinita; });
  estado.counters["reached"] = static_cast<double>(alcancados);
}

}  // namespace

void registraFPHeap() {
  const int n = configuracao().fumaca ? 1000 : 1000000;
  using Mistura = void (*)(benchmark::State&, int);
  const std::pair<std::string, Mistura> misturas[] = {
      {"fill_drain/int/FPHeap", &encheEsvazia<ComFPHeap<DeInteiros>, DeInteiros>},
      {"fill_drain/int/FPHeap<2>", &encheEsvazia<ComFPHeap<DeInteiros, 2>, DeInteiros>},
      {"fill_drain/int/std::priority_queue",
       &encheEsvazia<ComPriorityQueue<DeInteiros>, DeInteiros>},
      {"fill_drain/record64/FPHeap", &encheEsvazia<ComFPHeap<DeRegistros>, DeRegistros>},
      {"fill_drain/record64/FPHeap<2>", &encheEsvazia<ComFPHeap<DeRegistros, 2>, DeRegistros>},
      {"fill_drain/record64/std::priority_queue",
       &encheEsvazia<ComPriorityQueue<DeRegistros>, DeRegistros>},
      {"hold/int/FPHeap", &mantem<ComFPHeap<DeInteiros>, DeInteiros>},
      {"hold/int/FPHeap<2>", &mantem<ComFPHeap<DeInteiros, 2>, DeInteiros>},
      {"hold/int/std::priority_queue", &mantem<ComPriorityQueue<DeInteiros>, DeInteiros>},
      {"hold/record64/FPHeap", &mantem<ComFPHeap<DeRegistros>, DeRegistros>},
      {"hold/record64/FPHeap<2>", &mantem<ComFPHeap<DeRegistros, 2>, DeRegistros>},
      {"hold/record64/std::priority_queue", &mantem<ComPriorityQueue<DeRegistros>, DeRegistros>},
  };
  for (const auto& [nome, mistura] : misturas) {
    const std::string completo = "fpheap/" + nome + "/n:" + std::to_string(n);
    ajusta(benchmark::RegisterBenchmark(
        completo.c_str(), [mistura = mistura, n](benchmark::State& e) { mistura(e, n); }));
  }
  const std::vector<int> vertices =
      configuracao().fumaca ? std::vector<int>{1000} : std::vector<int>{100000, 1000000};
  for (int v : vertices)
    for (const auto& [nome, dijkstra] : dijkstras) {
      const std::string completo = std::string("dijkstra/") + nome + "/n:" + std::to_string(v);
      ajusta(benchmark::RegisterBenchmark(
          completo.c_str(),
          [dijkstra = dijkstra, v](benchmark::State& e) { mede(e, dijkstra, v); }));
    }
}

}  // namespace bancada
