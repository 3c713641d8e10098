// FPHeap against std::priority_queue on push/pop mixes of ints and of 32-byte records, n from
// 10^3 to 10^6, with FPHeap at arities 2, 4 (the default) and 8. The file is compiled twice into
// the suite, at -O2 and at -O3 (ORDENACAOINTERNA_BENCH_NIVEL names the level), each copy in a
// namespace of its own and with orders of its own, so that no instantiation is shared between the
// two and each level runs its own code in the same process; bench/GrafosBench.cpp holds the graph
// benchmarks, built the same way. Every contender of a benchmark runs on the same keys; below
// 10^6 elements one timed iteration runs a batch of instances, each on keys of its own, so that
// no branch learns the keys by heart.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <queue>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "bench/Bancada.h"
#include "bench/NivelDeOtimizacao.h"
#include "ordenacaointerna/heap/FPHeap.h"

namespace bancada::ORDENACAOINTERNA_BENCH_NAMESPACE {

namespace {

using cap4_ordenacaointerna::FPHeap;

constexpr std::uint32_t semente = 20261223;
// Elements a timed iteration handles at least: n = 10^3 runs 1000 instances of itself.
constexpr std::size_t elementosPorIteracao = 1000000;

// A 32-byte record ordered by its first field; the rest is payload that every move carries.
struct Registro {
  std::uint64_t chave;
  std::uint64_t carga[3];
};
static_assert(sizeof(Registro) == 32, "the record is 32 bytes");

// The element types and their orders, defined here so that each level has its own: FPHeap takes
// the order, std::priority_queue its inverse (it keeps the greatest on top).
struct DeInteiros {
  using T = int;
  struct Menor {
    bool operator()(int a, int b) const { return a < b; }
  };
  struct Maior {
    bool operator()(int a, int b) const { return a > b; }
  };
  static const char* nome() { return "int"; }
  static T faz(std::uint64_t chave) { return static_cast<int>(chave); }
  static std::uint64_t chave(const T& x) { return static_cast<std::uint64_t>(x); }
};
struct DeRegistros {
  using T = Registro;
  struct Menor {
    bool operator()(const Registro& a, const Registro& b) const { return a.chave < b.chave; }
  };
  struct Maior {
    bool operator()(const Registro& a, const Registro& b) const { return a.chave > b.chave; }
  };
  static const char* nome() { return "record32"; }
  static T faz(std::uint64_t chave) { return Registro{chave, {chave, 1, 2}}; }
  static std::uint64_t chave(const T& x) { return x.chave; }
};

// The queues behind one face, so that every mix is written once. FPHeap hands a handle back for
// every insertion and keeps it valid; these mixes never use one.
template <typename E, int A>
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

// Keys for `instancias` instances of 2n keys each, below 2^30 so that a key plus a step stays an
// int.
const std::vector<std::uint64_t>& chavesAleatorias(std::size_t quantas) {
  static std::vector<std::uint64_t> chaves;
  if (chaves.size() < quantas) {
    std::mt19937_64 gerador(semente);
    std::uniform_int_distribution<std::uint64_t> chave(0, std::numeric_limits<int>::max() / 2);
    chaves.resize(quantas);
    std::generate(chaves.begin(), chaves.end(), [&] { return chave(gerador); });
  }
  return chaves;
}

std::size_t instanciasDe(std::size_t n) {
  return std::max<std::size_t>(1, elementosPorIteracao / n);
}

// n pushes, then n pops.
template <typename Fila, typename E>
void encheEsvazia(std::size_t n, const std::uint64_t* chaves) {
  Fila fila(n);
  for (std::size_t i = 0; i < n; ++i)
    fila.poe(E::faz(chaves[i]));
  for (std::size_t i = 0; i < n; ++i)
    benchmark::DoNotOptimize(fila.tira());
}

// The hold model of event simulation: n pushes, then n times a pop and a push of the popped key
// plus a random step below 1024, then n pops; the queue holds n throughout the middle.
template <typename Fila, typename E>
void mantem(std::size_t n, const std::uint64_t* chaves) {
  Fila fila(n);
  for (std::size_t i = 0; i < n; ++i)
    fila.poe(E::faz(chaves[i]));
  for (std::size_t i = 0; i < n; ++i) {
    typename E::T x = fila.tira();
    fila.poe(E::faz(E::chave(x) + chaves[n + i] % 1024));
  }
  for (std::size_t i = 0; i < n; ++i)
    benchmark::DoNotOptimize(fila.tira());
}

using Mistura = void (*)(std::size_t, const std::uint64_t*);

// A batch of instances of `mistura`, each on its own 2n keys; the time is reported per instance.
void mede(benchmark::State& estado, Mistura mistura, std::size_t n) {
  const std::size_t instancias = instanciasDe(n);
  const std::uint64_t* chaves = chavesAleatorias(2 * n * instancias).data();
  for (auto _ : estado) {
    const auto inicio = std::chrono::steady_clock::now();
    for (std::size_t v = 0; v < instancias; ++v)
      mistura(n, chaves + 2 * n * v);
    const auto fim = std::chrono::steady_clock::now();
    benchmark::ClobberMemory();
    estado.SetIterationTime(std::chrono::duration<double>(fim - inicio).count() /
                            static_cast<double>(instancias));
  }
  estado.counters["instances"] = static_cast<double>(instancias);
}

template <typename E>
void registraMisturas(const std::vector<std::size_t>& tamanhos) {
  const std::pair<const char*, Mistura> misturas[] = {
      {"fill_drain/FPHeap", &encheEsvazia<ComFPHeap<E, 4>, E>},
      {"fill_drain/FPHeap<2>", &encheEsvazia<ComFPHeap<E, 2>, E>},
      {"fill_drain/FPHeap<8>", &encheEsvazia<ComFPHeap<E, 8>, E>},
      {"fill_drain/std::priority_queue", &encheEsvazia<ComPriorityQueue<E>, E>},
      {"hold/FPHeap", &mantem<ComFPHeap<E, 4>, E>},
      {"hold/FPHeap<2>", &mantem<ComFPHeap<E, 2>, E>},
      {"hold/FPHeap<8>", &mantem<ComFPHeap<E, 8>, E>},
      {"hold/std::priority_queue", &mantem<ComPriorityQueue<E>, E>},
  };
  for (std::size_t n : tamanhos)
    for (const auto& [nome, mistura] : misturas) {
      // fpheap/<level>/<mix>/<type>/<contender>/n:<n>
      std::string completo(nome);
      const std::size_t barra = completo.find('/');
      completo = std::string("fpheap/") + nivel + "/" + completo.substr(0, barra) + "/" +
                 E::nome() + completo.substr(barra) + "/n:" + std::to_string(n);
      ajusta(benchmark::RegisterBenchmark(
          completo.c_str(), [mistura = mistura, n](benchmark::State& e) { mede(e, mistura, n); }));
    }
}

}  // namespace

void registraFPHeap() {
  const std::vector<std::size_t> tamanhos =
      configuracao().fumaca ? std::vector<std::size_t>{1000}
                            : std::vector<std::size_t>{1000, 10000, 100000, 1000000};
  registraMisturas<DeInteiros>(tamanhos);
  registraMisturas<DeRegistros>(tamanhos);
  registraGrafos();
}

}  // namespace bancada::ORDENACAOINTERNA_BENCH_NAMESPACE

#ifdef ORDENACAOINTERNA_BENCH_REGISTRA_NIVEIS
namespace bancada {
// Both levels' copies, registered together so that the repetitions of either interleave.
void registraFPHeap() {
  nivelO2::registraFPHeap();
  nivelO3::registraFPHeap();
}
}  // namespace bancada
#endif
