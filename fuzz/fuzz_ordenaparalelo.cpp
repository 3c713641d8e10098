// The parallel ordenaParcial and selecionaNesimo on every route, under the tests' small
// thresholds (tests/support/LimiaresParalelos.h). The bytes choose a function, a thread count
// (2 to 9), n (up to 8191, at most four times the input's length), k anywhere in 1..n, keys with
// many repeats, and whether the order is consistent or a hash of the pair and a seed, no order
// at all but the same answer for the same pair from any thread. The call must touch nothing
// outside the range, keep its elements and end within its counted bound; with a consistent order
// the result is checked against std::sort.
#include <tbb/task_arena.h>

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "ordenacaointerna/partialsort/OrdenaParcialParalelo.h"
#include "tests/support/ConfereOrdenaParcial.h"
#include "tests/support/LimiaresParalelos.h"
#include "tests/support/SessaoHeap.h"  // LeitorDeBytes

namespace {

namespace pp = cap4_ordenacaointerna::paralelo;
using teste::LimiaresDeTeste;

[[noreturn]] void falha(const char* motivo, long long n, long long k, unsigned escolha) {
  std::fprintf(stderr, "n=%lld k=%lld escolha=%u: %s\n", n, k, escolha, motivo);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
  teste::LeitorDeBytes bytes(dados, tamanho);
  const unsigned escolha = bytes.le();
  const bool seleciona = escolha % 2 == 1;
  const bool falho = escolha / 2 % 2 == 1;
  const int threads = 2 + static_cast<int>(escolha / 4 % 8);
  const unsigned pedido = (bytes.le() | bytes.le() << 8) % 8192;
  const long long n = static_cast<long long>(std::min<std::size_t>(pedido, 4 * tamanho));
  if (n < 1) return 0;
  const long long k = 1 + static_cast<long long>((bytes.le() | bytes.le() << 8) % n);
  const unsigned distintas = 1 + bytes.le() % 200;
  const unsigned semente = bytes.le();

  std::vector<int> chaves(static_cast<std::size_t>(n));
  std::generate(chaves.begin(), chaves.end(),
                [&bytes, distintas] { return static_cast<int>(bytes.le() % distintas); });
  const auto [antes, depois] = teste::guardas<int>();
  std::vector<int> v = teste::entreGuardas(chaves);

  std::atomic<long long> perguntas{0};
  auto menor = [&perguntas, falho, semente](int a, int b) {
    perguntas.fetch_add(1, std::memory_order_relaxed);
    if (!falho) return a < b;
    const auto h = (static_cast<std::uint64_t>(static_cast<unsigned>(a)) << 32 ^
                    static_cast<unsigned>(b) ^ semente) *
                   0x9e3779b97f4a7c15ULL;
    return (h >> 63) == 1;
  };
  const auto primeiro = v.begin() + 1, ultimo = v.end() - 1;
  tbb::task_arena arena(threads);
  arena.execute([&] {
    if (seleciona) {
      pp::selecionaNesimoParalelo<LimiaresDeTeste>(primeiro, primeiro + (k - 1), ultimo, menor);
    } else {
      pp::ordenaParcialParalelo<LimiaresDeTeste>(primeiro, primeiro + k, ultimo, menor);
    }
  });
  if (v.front() != antes || v.back() != depois) falha("a guard was written", n, k, escolha);
  const std::vector<int> saida(primeiro, ultimo);
  if (!teste::mesmosElementos(chaves, saida)) falha("elements lost", n, k, escolha);
  const long long limite =
      seleciona ? pp::maximoDeComparacoesSelecionaNesimoParalelo<LimiaresDeTeste>(n, threads)
                : pp::maximoDeComparacoesOrdenaParcialParalelo<LimiaresDeTeste>(n, k, threads);
  if (perguntas.load() > limite) falha("more comparisons than the bound", n, k, escolha);
  if (falho) return 0;
  std::vector<int> esperado = chaves;
  std::sort(esperado.begin(), esperado.end());
  const auto r = static_cast<std::size_t>(k - 1);
  if (seleciona ? saida[r] != esperado[r]
                : !std::equal(saida.begin(), saida.begin() + k, esperado.begin()))
    falha("wrong result with a consistent order", n, k, escolha);
  return 0;
}
