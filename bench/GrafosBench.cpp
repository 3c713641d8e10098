// FPHeap in Dijkstra's shortest paths and Prim's minimum spanning tree, on random graphs and on
// grids of 10^5 and 10^6 vertices: FPHeap with decrease-key, against std::priority_queue with
// lazy deletion and, when Boost is there, Boost.Heap's mutable d-ary (4-ary), pairing and
// fibonacci heaps with their own decrease-key. Compiled at -O2 and at -O3 as bench/FPHeapBench.cpp
// is (see bench/NivelDeOtimizacao.h). Every contender runs on the same graph; its result (the
// distances, or the tree's weight) is checked against the first contender's, untimed.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <numeric>
#include <queue>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "bench/Bancada.h"
#include "bench/NivelDeOtimizacao.h"
#include "ordenacaointerna/heap/FPHeap.h"

#ifdef ORDENACAOINTERNA_BENCH_BOOST
#include <boost/heap/d_ary_heap.hpp>
#include <boost/heap/fibonacci_heap.hpp>
#include <boost/heap/pairing_heap.hpp>
#endif

namespace bancada::ORDENACAOINTERNA_BENCH_NAMESPACE {

namespace {

using cap4_ordenacaointerna::FPHeap;

constexpr std::uint32_t semente = 20261224;
constexpr std::uint32_t pesoMaximo = 1000000;
// A random graph's edges drawn from each vertex; each is an arc both ways, so vertices have
// 2 * arestasPorVertice arcs on average, as many as a grid's 4 neighbours twice over.
constexpr std::uint32_t arestasPorVertice = 4;

// An undirected graph in compressed rows: the arcs out of v are arcos[inicio[v]..inicio[v + 1]),
// and every edge is there as an arc each way, with the same weight.
struct Grafo {
  struct Arco {
    std::uint32_t destino;
    std::uint32_t peso;
  };
  std::vector<std::uint32_t> inicio;
  std::vector<Arco> arcos;
  std::uint32_t vertices() const { return static_cast<std::uint32_t>(inicio.size() - 1); }
};

struct Aresta {
  std::uint32_t a, b, peso;
};

Grafo emLinhas(std::uint32_t n, const std::vector<Aresta>& arestas) {
  Grafo g;
  g.inicio.assign(std::size_t{n} + 1, 0);
  for (const Aresta& e : arestas) {
    ++g.inicio[e.a + 1];
    ++g.inicio[e.b + 1];
  }
  for (std::uint32_t v = 0; v < n; ++v)  // inicio[0..v] are the first arcs of 0..v-1, less one
    g.inicio[v + 1] += g.inicio[v];
  g.arcos.resize(arestas.size() * 2);
  std::vector<std::uint32_t> proximo(g.inicio.begin(), g.inicio.end() - 1);
  for (const Aresta& e : arestas) {
    g.arcos[proximo[e.a]++] = {e.b, e.peso};
    g.arcos[proximo[e.b]++] = {e.a, e.peso};
  }
  return g;
}

// n vertices, each drawing arestasPorVertice edges to uniformly drawn vertices.
Grafo grafoAleatorio(std::uint32_t n) {
  std::mt19937 gerador(semente + n);
  std::uniform_int_distribution<std::uint32_t> vertice(0, n - 1), peso(1, pesoMaximo);
  std::vector<Aresta> arestas;
  arestas.reserve(std::size_t{n} * arestasPorVertice);
  for (std::uint32_t v = 0; v < n; ++v)
    for (std::uint32_t a = 0; a < arestasPorVertice; ++a) {
      const std::uint32_t u = vertice(gerador);
      arestas.push_back({v, u, peso(gerador)});
    }
  return emLinhas(n, arestas);
}

// A square grid of about n vertices (the side the rounded square root of n), each joined to its
// neighbours left, right, above and below.
Grafo grade(std::uint32_t n) {
  const auto lado = static_cast<std::uint32_t>(std::lround(std::sqrt(static_cast<double>(n))));
  std::mt19937 gerador(semente + lado);
  std::uniform_int_distribution<std::uint32_t> peso(1, pesoMaximo);
  std::vector<Aresta> arestas;
  arestas.reserve(std::size_t{lado} * lado * 2);
  for (std::uint32_t l = 0; l < lado; ++l)
    for (std::uint32_t c = 0; c < lado; ++c) {
      const std::uint32_t v = l * lado + c;
      if (c + 1 < lado) arestas.push_back({v, v + 1, peso(gerador)});
      if (l + 1 < lado) arestas.push_back({v, v + lado, peso(gerador)});
    }
  return emLinhas(lado * lado, arestas);
}

using Chave = std::uint64_t;
constexpr Chave infinita = std::numeric_limits<Chave>::max();

// What the queues hold: a vertex with its key (a tentative distance, or the weight of the
// lightest edge to the tree), as a 16-byte pair or in a 32-byte record.
struct Par {
  Chave chave;
  std::uint32_t vertice;
  static const char* nome() { return "pair"; }
};
struct Registro {
  Chave chave;
  std::uint32_t vertice;
  std::uint32_t folga;
  std::uint64_t carga[2];
  static const char* nome() { return "record32"; }
};
static_assert(sizeof(Par) == 16 && sizeof(Registro) == 32, "the elements' sizes");

template <typename E>
E faz(Chave chave, std::uint32_t vertice) {
  E e{};
  e.chave = chave;
  e.vertice = vertice;
  return e;
}
template <typename E>
struct MenorChave {
  bool operator()(const E& a, const E& b) const { return a.chave < b.chave; }
};
template <typename E>
struct MaiorChave {
  bool operator()(const E& a, const E& b) const { return a.chave > b.chave; }
};

// The two algorithms differ in the key a vertex u offers a neighbour over an arc: its distance
// plus the weight, or the weight alone. A vertex taken out takes no more offers (in Dijkstra
// none would improve it; in Prim it is in the tree). At the end every vertex's key is its
// distance, or the weight of its edge in the tree; the distances are the same whatever the queue,
// while among edges of equal weight two queues may pick different trees of the same weight.
struct Dijkstra {
  static const char* nome() { return "dijkstra"; }
  static Chave oferta(Chave u, std::uint32_t peso) { return u + peso; }
  static constexpr bool chavesUnicas = true;
};
struct Prim {
  static const char* nome() { return "prim"; }
  static Chave oferta(Chave, std::uint32_t peso) { return peso; }
  static constexpr bool chavesUnicas = false;
};

// The keys' sum (the tree's weight, for Prim), the unreached counted as 0.
Chave soma(const std::vector<Chave>& chaves) {
  return std::accumulate(chaves.begin(), chaves.end(), Chave{0},
                         [](Chave total, Chave c) { return total + (c == infinita ? 0 : c); });
}

// What a queue with handles keeps of a vertex, in one place, so that an arc reads one line: its
// key, its handle, and whether it has been taken out.
template <typename Alca>
struct Estado {
  Chave chave = infinita;
  Alca alca{};
  bool saiu = false;
};
template <typename Alca>
void copiaChaves(const std::vector<Estado<Alca>>& estado, std::vector<Chave>& chave) {
  for (std::size_t v = 0; v < estado.size(); ++v)
    chave[v] = estado[v].chave;
}

// The queues with handles behind one face, so that each algorithm is written once for them: FPHeap
// with decrease-key, and a Boost.Heap mutable heap with its own handles. Boost.Heap keeps on top
// what its comparison ranks greatest, so with MaiorChave the least key is on top, and a smaller
// key is an `increase` in its terms.
template <typename E, int A>
struct ComFPHeap {
  using Heap = FPHeap<E, MenorChave<E>, A>;
  using Alca = typename Heap::Alca;
  Heap heap;
  Alca poe(const E& x) { return heap.insere(x); }
  E tira() { return heap.retiraMin(); }
  void diminui(Alca a, const E& x) { heap.diminuiChave(a, x); }
  bool vazia() const { return heap.vazia(); }
};
template <typename E, typename Heap>
struct ComBoost {
  using Alca = typename Heap::handle_type;
  Heap heap;
  Alca poe(const E& x) { return heap.push(x); }
  E tira() {
    E x = heap.top();
    heap.pop();
    return x;
  }
  void diminui(Alca a, const E& x) { heap.increase(a, x); }
  bool vazia() const { return heap.empty(); }
};

// A queue with decrease-key: each vertex is in it at most once.
template <typename Algoritmo, typename E, typename Fila>
void comAlcas(const Grafo& g, std::vector<Chave>& chave) {
  std::vector<Estado<typename Fila::Alca>> estado(g.vertices());
  Fila fila;
  estado[0].chave = 0;
  estado[0].alca = fila.poe(faz<E>(0, 0));
  while (!fila.vazia()) {
    const E u = fila.tira();
    estado[u.vertice].saiu = true;
    for (std::uint32_t a = g.inicio[u.vertice]; a < g.inicio[u.vertice + 1]; ++a) {
      const Grafo::Arco arco = g.arcos[a];
      auto& v = estado[arco.destino];
      const Chave nova = Algoritmo::oferta(u.chave, arco.peso);
      if (v.saiu || nova >= v.chave) continue;
      if (v.chave == infinita) {
        v.alca = fila.poe(faz<E>(nova, arco.destino));
      } else {
        fila.diminui(v.alca, faz<E>(nova, arco.destino));
      }
      v.chave = nova;
    }
  }
  copiaChaves(estado, chave);
}

// std::priority_queue with lazy deletion: an improved key is pushed again, and a popped entry of
// a vertex already taken out is skipped.
template <typename Algoritmo, typename E>
void comPriorityQueue(const Grafo& g, std::vector<Chave>& chave) {
  std::priority_queue<E, std::vector<E>, MaiorChave<E>> fila;
  std::vector<bool> saiu(g.vertices());
  chave[0] = 0;
  fila.push(faz<E>(0, 0));
  while (!fila.empty()) {
    const E u = fila.top();
    fila.pop();
    if (saiu[u.vertice]) continue;
    saiu[u.vertice] = true;
    for (std::uint32_t a = g.inicio[u.vertice]; a < g.inicio[u.vertice + 1]; ++a) {
      const Grafo::Arco arco = g.arcos[a];
      const Chave nova = Algoritmo::oferta(u.chave, arco.peso);
      if (saiu[arco.destino] || nova >= chave[arco.destino]) continue;
      chave[arco.destino] = nova;
      fila.push(faz<E>(nova, arco.destino));
    }
  }
}

#ifdef ORDENACAOINTERNA_BENCH_BOOST
namespace bh = boost::heap;
template <typename E>
using DAryBoost = bh::d_ary_heap<E, bh::arity<4>, bh::mutable_<true>, bh::compare<MaiorChave<E>>>;
template <typename E>
using PairingBoost = bh::pairing_heap<E, bh::compare<MaiorChave<E>>>;
template <typename E>
using FibonacciBoost = bh::fibonacci_heap<E, bh::compare<MaiorChave<E>>>;
#endif

using Caminho = void (*)(const Grafo&, std::vector<Chave>&);

// The contenders; the first one's result is the reference for the others.
template <typename Algoritmo, typename E>
std::vector<std::pair<const char*, Caminho>> concorrentes() {
  return {
      {"FPHeap", &comAlcas<Algoritmo, E, ComFPHeap<E, 4>>},
      {"FPHeap<2>", &comAlcas<Algoritmo, E, ComFPHeap<E, 2>>},
      {"std::priority_queue", &comPriorityQueue<Algoritmo, E>},
#ifdef ORDENACAOINTERNA_BENCH_BOOST
      {"boost::d_ary_heap<4>", &comAlcas<Algoritmo, E, ComBoost<E, DAryBoost<E>>>},
      {"boost::pairing_heap", &comAlcas<Algoritmo, E, ComBoost<E, PairingBoost<E>>>},
      {"boost::fibonacci_heap", &comAlcas<Algoritmo, E, ComBoost<E, FibonacciBoost<E>>>},
#endif
  };
}

// The graphs, each made once, on first use.
const Grafo& grafoDe(const std::string& forma, std::uint32_t n) {
  static std::vector<std::pair<std::string, Grafo>> feitos;
  const std::string nome = forma + std::to_string(n);
  for (const auto& [m, g] : feitos)
    if (m == nome) return g;
  feitos.emplace_back(nome, forma == "grid" ? grade(n) : grafoAleatorio(n));
  return feitos.back().second;
}

// The reference's keys on a graph, each computed once, on first use.
const std::vector<Chave>& referenciaDe(Caminho referencia, const Grafo& g) {
  static std::vector<std::pair<std::pair<Caminho, const Grafo*>, std::vector<Chave>>> feitas;
  for (const auto& [de, chaves] : feitas)
    if (de == std::make_pair(referencia, &g)) return chaves;
  std::vector<Chave> chaves(g.vertices(), infinita);
  referencia(g, chaves);
  feitas.emplace_back(std::make_pair(referencia, &g), std::move(chaves));
  return feitas.back().second;
}

template <typename Algoritmo>
void mede(benchmark::State& estado, Caminho caminho, Caminho referencia, const Grafo& g) {
  std::vector<Chave> chave;
  cronometra(
      estado, [&] { chave.assign(g.vertices(), infinita); }, [&] { caminho(g, chave); });
  const std::vector<Chave>& esperada = referenciaDe(referencia, g);
  if (soma(chave) != soma(esperada) || (Algoritmo::chavesUnicas && chave != esperada))
    estado.SkipWithError("the result differs from the reference's");
  estado.counters["vertices"] = g.vertices();
}

template <typename Algoritmo, typename E>
void registra(const std::vector<std::uint32_t>& tamanhos) {
  const auto lista = concorrentes<Algoritmo, E>();
  for (const char* forma : {"random", "grid"})
    for (std::uint32_t n : tamanhos)
      for (const auto& [nome, caminho] : lista) {
        // graph/<level>/<algorithm>/<graph>/<element>/<contender>/n:<n>
        const std::string completo = std::string("graph/") + nivel + "/" + Algoritmo::nome() + "/" +
                                     forma + "/" + E::nome() + "/" + nome +
                                     "/n:" + std::to_string(n);
        ajusta(benchmark::RegisterBenchmark(
            completo.c_str(), [caminho = caminho, referencia = lista.front().second,
                               forma = std::string(forma), n](benchmark::State& e) {
              mede<Algoritmo>(e, caminho, referencia, grafoDe(forma, n));
            }));
      }
}

}  // namespace

void registraGrafos() {
  const std::vector<std::uint32_t> tamanhos = configuracao().fumaca
                                                  ? std::vector<std::uint32_t>{1000}
                                                  : std::vector<std::uint32_t>{100000, 1000000};
  registra<Dijkstra, Par>(tamanhos);
  registra<Dijkstra, Registro>(tamanhos);
  registra<Prim, Par>(tamanhos);
}

}  // namespace bancada::ORDENACAOINTERNA_BENCH_NAMESPACE
