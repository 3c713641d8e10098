// What every benchmark of the suite shares: the sizes to run (smaller in smoke mode, where each
// benchmark also runs one iteration only), and a timed call of one operation on a working copy
// restored before it, outside the timing.
#ifndef ORDENACAOINTERNA_BENCH_BANCADA_H
#define ORDENACAOINTERNA_BENCH_BANCADA_H

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

namespace bancada {

struct Configuracao {
  bool fumaca = false;  // smoke mode: n = 1000 only, one iteration per benchmark
  std::vector<int> tamanhos() const {
    return fumaca ? std::vector<int>{1000} : std::vector<int>{1000, 100000, 1000000};
  }
};

inline Configuracao& configuracao() {
  static Configuracao c;
  return c;
}

// Runs `prepara` untimed, then `mede` timed, once per iteration.
template <typename Prepara, typename Mede>
void cronometra(benchmark::State& estado, Prepara prepara, Mede mede) {
  for (auto _ : estado) {
    prepara();
    const auto inicio = std::chrono::steady_clock::now();
    mede();
    const auto fim = std::chrono::steady_clock::now();
    benchmark::ClobberMemory();
    estado.SetIterationTime(std::chrono::duration<double>(fim - inicio).count());
  }
}

// Registers `b` with manual timing, and one iteration in smoke mode.
inline benchmark::internal::Benchmark* ajusta(benchmark::internal::Benchmark* b) {
  b->UseManualTime()->Unit(benchmark::kMicrosecond);
  if (configuracao().fumaca) b->Iterations(1);
  return b;
}

void registraOrdenacoes();
void registraOrdenacoesEmFaixas();
void registraHeap();
void registraFPHeap();
void registraOrdenaParcial();

}  // namespace bancada

#endif
