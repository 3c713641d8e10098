// The bytes choose a function (ordenaParcial or selecionaNesimo), a key type (int on the generic
// path by a lambda, or double under std::less<>, the vectorized path where the build has it, NaN
// among the keys), n (up to 4095, at most four times the input's length), k anywhere in 0..n, and
// keys with many repeats. With a consistent order the result is checked against std::sort; with a
// faulty one the bytes left after the keys give the answers (the keys decide once they run out),
// and the call must end within its counted bound, touch nothing outside the range and keep its
// elements. Doubles (zeros of both signs, infinities and NaN with assorted payloads among them)
// keep their elements bit for bit, and on the vectorized path come out with NaN last.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>
#include <vector>

#include "ordenacaointerna/partialsort/OrdenaParcial.h"
#include "tests/support/ConfereOrdenaParcial.h"
#include "tests/support/SessaoHeap.h"  // LeitorDeBytes

namespace {

namespace op = cap4_ordenacaointerna;

[[noreturn]] void falha(const char* motivo, int n, int k, unsigned escolha) {
  std::fprintf(stderr, "n=%d k=%d escolha=%u: %s\n", n, k, escolha, motivo);
  std::abort();
}

// Runs the chosen function on keys held in an exact-size allocation between two guards: one above
// every key before them and one below every key after them, so that a scan which overruns the
// range does not stop at a guard but reaches past the allocation, where the sanitizer sees it.
template <class T, class Menor>
std::vector<T> roda(const std::vector<T>& chaves, int k, bool seleciona, Menor menor) {
  const auto [antes, depois] = teste::guardas<T>();
  std::vector<T> v = teste::entreGuardas(chaves);
  if (seleciona) {
    op::selecionaNesimo(v.begin() + 1, v.begin() + 1 + k, v.end() - 1, menor);
  } else {
    op::ordenaParcial(v.begin() + 1, v.begin() + 1 + k, v.end() - 1, menor);
  }
  if (v.front() != antes || v.back() != depois) std::abort();
  return std::vector<T>(v.begin() + 1, v.end() - 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
  teste::LeitorDeBytes bytes(dados, tamanho);
  const unsigned escolha = bytes.le();
  const bool seleciona = escolha % 2 == 1;
  const bool reais = escolha / 2 % 2 == 1;
  const bool falho = escolha / 4 % 2 == 1;
  const unsigned pedido = (bytes.le() | bytes.le() << 8) % 4096;
  const int n = static_cast<int>(std::min<std::size_t>(pedido, 4 * tamanho));
  const int k = static_cast<int>((bytes.le() | bytes.le() << 8) % static_cast<unsigned>(n + 1));
  const unsigned distintas = 1 + bytes.le() % 64;

  if (reais) {
    // NaN keys under std::less<>: no strict weak order, but a documented result on the
    // vectorized path and a safe one on the generic path.
    std::vector<double> chaves;
    chaves.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
      // Above the `distintas` numbers (0 among them): a NaN with the byte's payload, -0.0, and an
      // infinity of either sign.
      const unsigned b = bytes.le() % (distintas + 4);
      auto x = static_cast<double>(b);
      if (b == distintas) {
        const std::uint64_t bits =
            0x7FF8000000000000ull | bytes.le() | (bytes.le() % 2 == 0 ? 0 : 0x8000000000000000ull);
        std::memcpy(&x, &bits, sizeof x);
      } else if (b == distintas + 1) {
        x = -0.0;
      } else if (b > distintas + 1) {
        x = b == distintas + 2 ? std::numeric_limits<double>::infinity()
                               : -std::numeric_limits<double>::infinity();
      }
      chaves.push_back(x);
    }
    const std::vector<double> saida = roda(chaves, k, seleciona, std::less<>());
    if (!teste::mesmosBits(chaves, saida)) falha("elements changed", n, k, escolha);
    if (!op::rapido::vetorizavel<std::vector<double>::iterator, std::less<>>()) return 0;
    // The vectorized path puts NaN after every number.
    std::vector<double> esperado = chaves;
    std::sort(esperado.begin(), esperado.end(), teste::antesNaNPorUltimo<double>);
    if (seleciona) {
      if (k < n && !teste::mesmaChave(saida[static_cast<std::size_t>(k)],
                                      esperado[static_cast<std::size_t>(k)]))
        falha("wrong element selected among NaN", n, k, escolha);
    } else if (!std::equal(saida.begin(), saida.begin() + k, esperado.begin(),
                           teste::mesmaChave<double>)) {
      falha("prefix not the k smallest in order, NaN last", n, k, escolha);
    }
    return 0;
  }

  std::vector<int> chaves;
  chaves.reserve(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i)
    chaves.push_back(static_cast<int>(bytes.le() % distintas));
  long long perguntas = 0;
  auto menor = [&](int a, int b) {
    ++perguntas;
    if (!falho || bytes.acabou()) return a < b;
    return bytes.le() % 2 == 1;
  };
  const std::vector<int> saida = roda(chaves, k, seleciona, menor);
  if (!teste::mesmosElementos(chaves, saida)) falha("elements lost", n, k, escolha);
  const long long limite = seleciona ? op::maximoDeComparacoesSelecionaNesimo(n)
                                     : op::maximoDeComparacoesOrdenaParcial(n, k);
  if (perguntas > limite) falha("more comparisons than the bound", n, k, escolha);
  if (falho) return 0;
  std::vector<int> esperado = chaves;
  std::sort(esperado.begin(), esperado.end());
  if (seleciona) {
    if (k < n && saida[static_cast<std::size_t>(k)] != esperado[static_cast<std::size_t>(k)])
      falha("wrong element selected", n, k, escolha);
  } else if (!std::equal(saida.begin(), saida.begin() + k, esperado.begin())) {
    falha("prefix not the k smallest in order", n, k, escolha);
  }
  return 0;
}
