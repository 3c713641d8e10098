// The optimization level a benchmark source is compiled at, for the sources the suite builds
// twice, at -O2 and at -O3 (bench/CMakeLists.txt): ORDENACAOINTERNA_BENCH_NIVEL is O2 or O3. Each
// copy's code lives in a namespace named after its level, bancada::nivelO2 or bancada::nivelO3,
// and takes types of its own, so that the linker keeps both copies of every template instead of
// one for both; `nivel` is the level's name in the benchmarks' names.
#ifndef ORDENACAOINTERNA_BENCH_NIVELDEOTIMIZACAO_H
#define ORDENACAOINTERNA_BENCH_NIVELDEOTIMIZACAO_H

#ifndef ORDENACAOINTERNA_BENCH_NIVEL
#error "ORDENACAOINTERNA_BENCH_NIVEL must name the level this source is compiled at: O2 or O3"
#endif

#define ORDENACAOINTERNA_BENCH_JUNTA_(a, b) a##b
#define ORDENACAOINTERNA_BENCH_JUNTA(a, b) ORDENACAOINTERNA_BENCH_JUNTA_(a, b)
#define ORDENACAOINTERNA_BENCH_TEXTO_(a) #a
#define ORDENACAOINTERNA_BENCH_TEXTO(a) ORDENACAOINTERNA_BENCH_TEXTO_(a)
/// The namespace of this level's copy: nivelO2 or nivelO3.
#define ORDENACAOINTERNA_BENCH_NAMESPACE \
  ORDENACAOINTERNA_BENCH_JUNTA(nivel, ORDENACAOINTERNA_BENCH_NIVEL)

namespace bancada {

namespace nivelO2 {
/// The benchmarks of FPHeap built at -O2: push/pop mixes and graphs.
void registraFPHeap();
/// The graph benchmarks built at -O2.
void registraGrafos();
}  // namespace nivelO2
namespace nivelO3 {
/// The benchmarks of FPHeap built at -O3: push/pop mixes and graphs.
void registraFPHeap();
/// The graph benchmarks built at -O3.
void registraGrafos();
}  // namespace nivelO3

namespace ORDENACAOINTERNA_BENCH_NAMESPACE {
/// This copy's level, as the benchmarks' names spell it: "O2" or "O3".
inline constexpr const char* nivel = ORDENACAOINTERNA_BENCH_TEXTO(ORDENACAOINTERNA_BENCH_NIVEL);
}  // namespace ORDENACAOINTERNA_BENCH_NAMESPACE

}  // namespace bancada

#endif
