// The vectorized path of ordenaParcial and selecionaNesimo, for one instruction set at a time: each
// key type's and order's translation unit (VetorialChave.cpp, compiled once for each)
// includes this file once for every instruction set Highway targets (foreach_target re-includes
// the unit per target), and Highway chooses among them at run time. Splitting by key type and
// order lets them compile in parallel; one unit for all took 37 s and 535 MB.
//
// Partition: in place, a vector at a time. One vector from each end is loaded before anything is
// written, which leaves a vector's room free at both ends; each later vector is read from the end
// with less room left, so that both writes it causes land in free room: the lanes that go first
// are compressed to the left write position, the others to the right one. What is left when fewer
// than a vector's lanes remain is placed lane by lane, and the two first vectors close the gap.
// Every element is read once and written once.
//
// Order: the one asked for, with NaN after every number (NaNs equivalent), which is a strict
// weak order on every key; the partitions and the filter judge NaN by it, so only the sorts of a
// prefix, which are given numbers alone, need the NaN keys moved aside first. The sorts keep the
// elements bit for bit: VQSort orders equal keys by min and max, which turns -0.0 into +0.0 or
// the reverse, so where the sorted keys held negative zeros, their count is restored (the zeros
// lie together once sorted, and which of them is which sign no order tells); and it pads its
// vectors with the largest finite values, which it hands back in place of infinities, so these
// are set aside at the ends first.
//
// Selection: the pivot is a key drawn from a sorted sample, at the target's rank in it moved by
// the sample's standard error toward the nearer end of the range, as on the generic path. Where
// the sample shows the target among the pivot's equals, the keys not after the pivot and those
// before it are split off in two partitions, the one that leaves less to the second first; so a
// few distinct keys cost little more than one pass. A run that partitions more than
// orcamentoVetorialPorChave n keys hands the rest to the generic selection and its guarantee. A
// rank near either end, or a little further in where a probe finds that few keys would enter, is
// found by the generic filter (a read-only scan) with a vector test of each stretch, at either
// end.
//
// Before anything else, an input already in order, or in reverse order, is found by a scan a
// vector at a time, and then left, or reversed (for a k up to n / 2 or a rank away from the
// middle, only the keys between it and the nearer end change places with those at the other), a
// vector from each end at a time; one nearly in order is sorted whole by the generic path's O(n)
// sort of the few keys out of place, its runs passed over a vector at a time, and one of two or
// three keys alone by a pass that counts them (a probe of 8 pairs at random places tells both,
// and the keys it saw); and a k near n, or a small n, sorts the whole range at once, where a
// selection would cost more than the keys it spares the sort.
//
// Small ranges: VQSort pays a fixed cost on every call (Highway 1.0.3's Sorter asks the kernel for
// random bits: about 0.4 us, the time of a scalar sort of some 30 keys), so it sorts only past
// redeVetores vectors of keys, and a bitonic network of ours below; nothing else has a fixed
// cost above a few nanoseconds.

// Code the per-target code calls, compiled once outside the per-target region: a function of the
// region called from there would not be inlined, and templates of the generic path instantiated
// with these orders are then one copy for all targets.
#ifndef ORDENACAOINTERNA_RAPIDO_VETORIAL_UMA_VEZ
#define ORDENACAOINTERNA_RAPIDO_VETORIAL_UMA_VEZ

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <iterator>
#include <limits>
#include <type_traits>
#include <utility>

#include "hwy/cache_control.h"
#include "hwy/contrib/sort/vqsort.h"
#include "ordenacaointerna/rapido/EscolhaDoPivo.h"
#include "ordenacaointerna/rapido/Filtro.h"
#include "ordenacaointerna/rapido/Generico.h"
#include "ordenacaointerna/rapido/Limites.h"
#include "ordenacaointerna/rapido/Monotonia.h"
#include "ordenacaointerna/rapido/Ordenacao.h"
#include "ordenacaointerna/rapido/QuaseOrdenado.h"
#include "ordenacaointerna/rapido/Selecao.h"
#include "ordenacaointerna/rapido/Vetorial.h"

namespace cap4_ordenacaointerna::rapido {

// The order of the keys: the order asked, with NaN after every number and NaNs equivalent, so a
// strict weak order on every key. Written without a branch on a NaN, which block partitions and
// filters ask about every key.
template <class T, bool decrescente>
struct AntesComNaN {
  bool operator()(T a, T b) const {
    const bool antes = decrescente ? b < a : a < b;
    if constexpr (std::is_floating_point<T>::value) {
      // cppcheck-suppress clarifyCondition ; bitwise on purpose, so that no branch is taken
      return antes | (std::isnan(b) & !std::isnan(a));
    } else {
      return antes;
    }
  }
};

// That order reversed: the keys after a key come before it, NaN first.
template <class T, bool decrescente>
struct DepoisComNaN {
  bool operator()(T a, T b) const { return AntesComNaN<T, decrescente>()(b, a); }
};

// The order asked, for keys known to be numbers (the sorts of a prefix, after the NaN are set
// aside): one comparison.
template <class T, bool decrescente>
struct AntesNumeros {
  bool operator()(T a, T b) const { return decrescente ? b < a : a < b; }
};

// The keys' bits: equal bits, the same key to the last bit (a zero's sign, a NaN's payload).
template <class T>
hwy::MakeUnsigned<T> bitsDe(T x) {
  hwy::MakeUnsigned<T> b;
  std::memcpy(&b, &x, sizeof x);
  return b;
}

// The distinct keys, by their bits, among those a probe saw, up to chavesContadas: where it saw
// no more (two values, or a value and the two zeros), the range may hold no others, which one pass
// tells. Past chavesContadas, quantas stays at chavesContadas + 1.
constexpr int chavesContadas = 3;
template <class T>
struct Distintas {
  T chaves[chavesContadas];
  int quantas = 0;
  void ve(T x) {
    if (quantas > chavesContadas) return;  // too many already
    for (int i = 0; i < quantas; ++i)
      if (bitsDe(chaves[i]) == bitsDe(x)) return;
    if (quantas < chavesContadas) chaves[quantas] = x;
    ++quantas;
  }
  bool poucas() const { return quantas >= 2 && quantas <= chavesContadas; }
};

// Whether ordenaParcial sorts all n keys for k: where a selection would cost more than the keys
// it spares the sort (Limites.h).
inline bool ordenaTudoVetorial(std::size_t n, std::size_t k, std::size_t bytes) {
  if (k >= n) return true;
  const auto lg = [](std::size_t m) {  // its integer part, read off the exponent
    return m == 0 ? 0.0 : static_cast<double>(std::ilogb(static_cast<double>(m)) + 1);
  };
  const double selecao = custoSelecaoPorChave(bytes) * static_cast<double>(n) +
                         custoSelecaoPorRaiz(bytes) * std::sqrt(static_cast<double>(n));
  const double poupado = custoVQSortPorComparacao(bytes) *
                         (static_cast<double>(n) * lg(n) - static_cast<double>(k) * lg(k));
  return selecao >= poupado;
}

// After a sort of v[0, m) that held `negativos` negative zeros: where VQSort turned some zeros'
// signs, the block of zeros gets back as many negative ones as it had (first, then the positive).
template <class T, bool decrescente>
void restauraZeros(T* v, std::size_t m, std::size_t negativos) {
  if constexpr (std::is_floating_point<T>::value) {
    AntesNumeros<T, decrescente> antes;
    T* zero = std::lower_bound(v, v + m, T(0), antes);
    for (; zero != v + m && *zero == T(0); ++zero)
      *zero = negativos > 0 ? (--negativos, -T(0)) : T(0);
  } else {
    (void)v;
    (void)m;
    (void)negativos;
  }
}

}  // namespace cap4_ordenacaointerna::rapido
#endif  // ORDENACAOINTERNA_RAPIDO_VETORIAL_UMA_VEZ

// The per-target code, once for each target: highway.h, included anew each time, turns the
// toggle for the target at hand.
#include "hwy/highway.h"

#if defined(ORDENACAOINTERNA_RAPIDO_VETORIAL_INL_H) == defined(HWY_TARGET_TOGGLE)
#ifdef ORDENACAOINTERNA_RAPIDO_VETORIAL_INL_H
#undef ORDENACAOINTERNA_RAPIDO_VETORIAL_INL_H
#else
#define ORDENACAOINTERNA_RAPIDO_VETORIAL_INL_H
#endif

HWY_BEFORE_NAMESPACE();
namespace cap4_ordenacaointerna::rapido::HWY_NAMESPACE {

namespace hn = hwy::HWY_NAMESPACE;

// The order of the keys: `antes(a, b)` when a goes before b; of a pair of numbers (no NaN), the
// one that goes first, and the other.
template <bool decrescente>
struct Sentido {
  template <class D, class V>
  static auto antes(D, V a, V b) {
    if constexpr (decrescente) {
      return hn::Lt(b, a);
    } else {
      return hn::Lt(a, b);
    }
  }
  template <class V>
  static V primeiro(V a, V b) {
    return decrescente ? hn::Max(a, b) : hn::Min(a, b);
  }
  template <class V>
  static V segundo(V a, V b) {
    return decrescente ? hn::Min(a, b) : hn::Max(a, b);
  }
};

// Lanes where a goes before b with NaN after every number: numbers by the order asked, and a
// number before a NaN.
template <bool decrescente, class T, class D, class V>
auto antesComNaN(D d, V a, V b) {
  auto m = Sentido<decrescente>::antes(d, a, b);
  if constexpr (std::is_floating_point<T>::value) {
    m = hn::Or(m, hn::AndNot(hn::IsNaN(a), hn::IsNaN(b)));
  }
  return m;
}

// For vectors of up to 8 lanes, the lane order that partitions a vector by a mask: the true lanes
// first, then the false ones, each in lane order; entry [bits][i] is the lane that goes to lane i.
// (Highway's own Compress builds its table on the stack at every call with some compilers, which
// costs more than the partition itself; this one is built once, at compile time.)
template <class TI, std::size_t N>
struct TabelaParticao {
  TI indices[std::size_t{1} << N][N];
  constexpr TabelaParticao() : indices() {
    for (std::size_t bits = 0; bits < (std::size_t{1} << N); ++bits) {
      std::size_t j = 0;
      for (std::size_t i = 0; i < N; ++i)
        if (bits >> i & 1) indices[bits][j++] = static_cast<TI>(i);
      for (std::size_t i = 0; i < N; ++i)
        if (!(bits >> i & 1)) indices[bits][j++] = static_cast<TI>(i);
    }
  }
};
template <class TI, std::size_t N>
constexpr TabelaParticao<TI, N> tabelaParticao{};

// Vectors read from one side at a time: the side's choice is a branch the keys decide, so it is
// taken once for several vectors.
constexpr std::size_t vetoresPorLeitura = 4;

// Moves the keys of v[0, m) for which `vetorial` (a mask of a vector) or `escalar` (one key) is
// true to the front, the others behind them; returns how many went to the front.
template <class D, class T, class Vetorial, class Escalar>
std::size_t particiona(D d, T* HWY_RESTRICT v, std::size_t m, Vetorial vetorial, Escalar escalar) {
  constexpr std::size_t maximoLanes = hn::MaxLanes(D());
  constexpr std::size_t U = vetoresPorLeitura;
  const std::size_t N = hn::Lanes(d);
  using V = decltype(hn::Zero(d));
  // [0, escE) true and [escD, m) false, written; [leE, leD) not yet read; [escE, leE) and
  // [leD, escD) free room, the keys that were there copied to `guardadas`.
  std::size_t leE = 0, leD = m, escE = 0, escD = m;
  auto coloca = [&](V x) {  // needs N free on either side
    const auto mascara = vetorial(x);
    if constexpr (maximoLanes <= 8) {
      using TI = hwy::MakeSigned<T>;
      std::uint8_t bits[8] = {};
      hn::StoreMaskBits(d, mascara, bits);
      const auto c = static_cast<std::size_t>(hwy::PopCount(bits[0]));
      const V particionado = hn::TableLookupLanes(
          x, hn::SetTableIndices(d, tabelaParticao<TI, maximoLanes>.indices[bits[0]]));
      hn::StoreU(particionado, d, v + escE);
      hn::StoreU(particionado, d, v + escD - N);
      escE += c;
      escD -= N - c;
    } else {
      const std::size_t c = hn::CountTrue(d, mascara);
      hn::CompressStore(x, mascara, d, v + escE);
      hn::CompressBlendedStore(x, hn::Not(mascara), d, v + escD - (N - c));
      escE += c;
      escD -= N - c;
    }
  };
  // Below 4U vectors every key is saved and placed from here; above, at most 3U vectors' worth.
  T guardadas[4 * U * maximoLanes];
  std::size_t quantas = 0;
  if (m >= 4 * U * N) {
    // U vectors' room at each end; then each read of U vectors goes to the side with less room,
    // which leaves at least N free on both sides before each of the U placements.
    std::copy(v, v + U * N, guardadas);
    std::copy(v + m - U * N, v + m, guardadas + U * N);
    quantas = 2 * U * N;
    leE = U * N;
    leD = m - U * N;
    while (leD - leE >= U * N) {
      std::size_t posicao;
      if (leE - escE <= escD - leD) {
        posicao = leE;
        leE += U * N;
      } else {
        leD -= U * N;
        posicao = leD;
      }
      V x[U];
      for (std::size_t u = 0; u < U; ++u)
        x[u] = hn::LoadU(d, v + posicao + u * N);
      for (const V& vetor : x)
        coloca(vetor);
    }
  }
  // What is left unread joins the saved keys; the room [escE, escD) then fits them exactly.
  std::copy(v + leE, v + leD, guardadas + quantas);
  quantas += leD - leE;
  std::size_t i = 0;
  for (; quantas - i >= N && escD - escE >= 2 * N; i += N)
    coloca(hn::LoadU(d, guardadas + i));
  for (; i < quantas; ++i) {
    if (escalar(guardadas[i])) {
      v[escE++] = guardadas[i];
    } else {
      v[--escD] = guardadas[i];
    }
  }
  return escE;
}

// The lane that pairs with each lane in a vector's stage of a bitonic network: lane i with lane
// i ^ 2^b, for b below log2 of the lanes.
template <class TI, std::size_t N>
struct TabelaParceiros {
  TI indices[16][N];
  constexpr TabelaParceiros() : indices() {
    for (std::size_t b = 0; (std::size_t{1} << b) < N && b < 16; ++b)
      for (std::size_t i = 0; i < N; ++i)
        indices[b][i] = static_cast<TI>(i ^ (std::size_t{1} << b));
  }
};
template <class TI, std::size_t N>
constexpr TabelaParceiros<TI, N> tabelaParceiros{};

// How many keys the sorting network takes: up to redeVetores vectors of the target's lanes. None
// where a vector's length is known only at run time (SVE, RVV): the network's stages are laid out
// at compile time, for a known number of lanes.
template <class T>
std::size_t maximoDaRede() {
#if HWY_HAVE_SCALABLE
  return 0;
#else
  return redeVetores * hn::MaxLanes(hn::ScalableTag<T>());
#endif
}

// The compare-exchanges of the bitonic network: each pair of keys keeps first the one that goes
// first, but in a block turned around (an odd one). A compare-exchange is a Min and a Max, which
// keep every key bit for bit but for a pair of zeros of both signs (x86 hands back its second
// operand for both): the network's one caller, ordenaComNaN, writes the negative zeros back after
// it, as after VQSort. (A comparison and two selections kept the zeros, but their masks cost a
// sort of 100 floats twice the time.)
//
// Between vectors r and r + salto, in a block of `tamanho` lanes.
template <bool decrescente, std::size_t tamanho, std::size_t N, std::size_t salto, std::size_t r,
          class V, std::size_t R>
HWY_INLINE void trocaEntreVetores(V (&x)[R]) {
  using S = Sentido<decrescente>;
  if constexpr ((r & salto) == 0) {
    const V primeiro = S::primeiro(x[r], x[r + salto]);
    const V segundo = S::segundo(x[r], x[r + salto]);
    const bool invertido = ((r * N) & tamanho) != 0;
    x[r] = invertido ? segundo : primeiro;
    x[r + salto] = invertido ? primeiro : segundo;
  }
}
// Within vector r, each lane with its partner (`indices`); `primeiroAqui` the lanes that keep the
// one that goes first, `primeiroInvertido` those in a vector of a block turned around.
template <bool decrescente, std::size_t tamanho, std::size_t N, std::size_t r, class V, class I,
          class M, std::size_t R>
HWY_INLINE void trocaNoVetor(V (&x)[R], I indices, M primeiroAqui, M primeiroInvertido) {
  using S = Sentido<decrescente>;
  const V parceiro = hn::TableLookupLanes(x[r], indices);
  const M mascara = tamanho >= N && ((r * N) & tamanho) != 0 ? primeiroInvertido : primeiroAqui;
  x[r] = hn::IfThenElse(mascara, S::primeiro(x[r], parceiro), S::segundo(x[r], parceiro));
}

// One stage of the network over the R vectors x: the pairs `distancia` lanes apart in blocks of
// `tamanho`. The stages and vectors are template parameter packs, written out at compile time, so
// that the vectors stay in registers. (With the loops at run time, g++ kept the vectors in memory:
// the network took three quarters of a sort of 100 floats.) `lanes` is each lane's index.
template <class T, bool decrescente, std::size_t tamanho, std::size_t distancia, class V, class VU,
          std::size_t R, std::size_t... Vetor>
HWY_INLINE void etapaDaRede(V (&x)[R], VU lanes, std::index_sequence<Vetor...>) {
  using U = hwy::MakeUnsigned<T>;
  using TI = hwy::MakeSigned<T>;
  const hn::ScalableTag<T> d;
  const hn::RebindToUnsigned<decltype(d)> du;
  constexpr std::size_t N = hn::MaxLanes(d);
  if constexpr (distancia >= N) {
    (trocaEntreVetores<decrescente, tamanho, N, distancia / N, Vetor>(x), ...);
    (void)lanes;
  } else {
    // Lane i with lane i ^ distancia, the lower of a pair holding the one that goes first; a
    // block turned around by lane where blocks are smaller than a vector, else by vector.
    constexpr std::size_t b = hwy::FloorLog2(distancia);  // distancia = 2^b
    const auto indices = hn::SetTableIndices(d, tabelaParceiros<TI, N>.indices[b]);
    const auto zero = hn::Zero(du);
    const auto menor = hn::RebindMask(d, hn::Eq(hn::And(lanes, hn::Set(du, U(distancia))), zero));
    auto primeiroAqui = menor;
    if constexpr (tamanho < N) {
      primeiroAqui =
          hn::Xor(menor, hn::RebindMask(d, hn::Ne(hn::And(lanes, hn::Set(du, U(tamanho))), zero)));
    }
    const auto primeiroInvertido = hn::Not(menor);
    (trocaNoVetor<decrescente, tamanho, N, Vetor>(x, indices, primeiroAqui, primeiroInvertido),
     ...);
  }
}
// The merges of blocks of 2^(t - 1) into blocks of tamanho = 2^t: distances 2^(t - 1), ..., 1.
template <class T, bool decrescente, std::size_t t, class V, class VU, std::size_t R,
          std::size_t... Etapa>
HWY_INLINE void juntaDaRede(V (&x)[R], VU lanes, std::index_sequence<Etapa...>) {
  (etapaDaRede<T, decrescente, std::size_t{1} << t, std::size_t{1} << (t - 1 - Etapa)>(
       x, lanes, std::make_index_sequence<R>()),
   ...);
}
template <class T, bool decrescente, class V, class VU, std::size_t R, std::size_t... Junta>
HWY_INLINE void redeCompleta(V (&x)[R], VU lanes, std::index_sequence<Junta...>) {
  (juntaDaRede<T, decrescente, Junta + 1>(x, lanes, std::make_index_sequence<Junta + 1>()), ...);
}

// The most vectors a network written out in full takes; a larger one sorts its halves with it and
// merges them (the stages of 16 vectors written out made a unit of 32-bit keys take 16 s to
// compile at -O3 instead of 11).
constexpr std::size_t vetoresDesdobrados = 8;

// Sorts area[0, R vectors) of numbers (no NaN) by the bitonic network.
template <class T, bool decrescente, std::size_t R>
HWY_NOINLINE void ordenaPorRedeDe(T* HWY_RESTRICT area) {
  const hn::ScalableTag<T> d;
  const hn::RebindToUnsigned<decltype(d)> du;
  using V = decltype(hn::Zero(d));
  constexpr std::size_t N = hn::MaxLanes(d);
  constexpr std::size_t P = R * N;
  const auto lanes = hn::Iota(du, 0);  // (Highway builds it in memory: once, not a stage)
  V x[R];
  if constexpr (R <= vetoresDesdobrados) {
    for (std::size_t r = 0; r < R; ++r)
      x[r] = hn::LoadU(d, area + r * N);
    redeCompleta<T, decrescente>(x, lanes, std::make_index_sequence<hwy::FloorLog2(P)>());
  } else {
    // Both halves sorted, the second read backwards: a bitonic sequence, which the network's last
    // merge sorts.
    constexpr std::size_t metade = R / 2;
    ordenaPorRedeDe<T, decrescente, metade>(area);
    ordenaPorRedeDe<T, decrescente, metade>(area + metade * N);
    for (std::size_t r = 0; r < metade; ++r) {
      x[r] = hn::LoadU(d, area + r * N);
      x[metade + r] = hn::Reverse(d, hn::LoadU(d, area + (R - 1 - r) * N));
    }
    constexpr std::size_t t = hwy::FloorLog2(P);
    juntaDaRede<T, decrescente, t>(x, lanes, std::make_index_sequence<t>());
  }
  for (std::size_t r = 0; r < R; ++r)
    hn::StoreU(x[r], d, area + r * N);
}

// Sorts v[0, m) of numbers (no NaN), m <= maximoDaRede, by the network over the fewest vectors
// that hold m, a power of two of them, the keys past m padding that sorts last.
template <class T, bool decrescente>
void ordenaPorRede(T* HWY_RESTRICT v, std::size_t m) {
#if !HWY_HAVE_SCALABLE
  constexpr std::size_t N = hn::MaxLanes(hn::ScalableTag<T>());
  static_assert(redeVetores == 2 * vetoresDesdobrados, "a network of vectors it does not lay out");
  if (m < 2) return;
  T area[redeVetores * N];
  std::size_t R = 1;
  while (R * N < m)
    R *= 2;
  std::copy(v, v + m, area);
  std::fill(area + m, area + R * N,
            decrescente ? std::numeric_limits<T>::lowest() : std::numeric_limits<T>::max());
  if (R == 1) {
    if constexpr (N >= 2) ordenaPorRedeDe<T, decrescente, 1>(area);
  } else if (R == 2) {
    ordenaPorRedeDe<T, decrescente, 2>(area);
  } else if (R == 4) {
    ordenaPorRedeDe<T, decrescente, 4>(area);
  } else if (R == 8) {
    ordenaPorRedeDe<T, decrescente, 8>(area);
  } else {
    ordenaPorRedeDe<T, decrescente, redeVetores>(area);
  }
  std::copy(area, area + m, v);
#else
  (void)v;
  (void)m;
#endif
}

// Orders v[0, m) of numbers by the sorting network (ordenaPorRede), or from there by VQSort. One
// sorter a thread: its buffer is made by the first call and then reused.
template <class T, bool decrescente>
void ordenaNumeros(T* HWY_RESTRICT v, std::size_t m) {
  if (m <= maximoDaRede<T>()) {
    ordenaPorRede<T, decrescente>(v, m);
    return;
  }
  static thread_local const hwy::Sorter ordenador;
  if (decrescente) {
    ordenador(v, m, hwy::SortDescending());
  } else {
    ordenador(v, m, hwy::SortAscending());
  }
}

// Orders v[0, m), NaN keys last: the numbers sorted (ordenaNumeros), their negative zeros kept.
// One scan, a vector at a time, looks for NaN and infinities and counts the negative zeros (a
// NaN's bits are never a zero's); where there are any, the NaN are partitioned behind the numbers,
// and the infinities to the ends of the numbers: VQSort pads its vectors with the largest and the
// least finite values, and hands back the padding for the infinities that sort beyond it.
template <class T, bool decrescente>
void ordenaComNaN(T* HWY_RESTRICT v, std::size_t m) {
  std::size_t de = 0, ate = m, negativos = 0;
  if constexpr (std::is_floating_point<T>::value) {
    const hn::ScalableTag<T> d;
    const hn::RebindToUnsigned<decltype(d)> du;
    using U = hwy::MakeUnsigned<T>;
    const std::size_t N = hn::Lanes(d);
    const auto sinal = hn::Set(du, U{1} << (8 * sizeof(T) - 1));
    const auto infinito = hn::Set(d, std::numeric_limits<T>::infinity());
    auto especial = hn::FirstN(d, 0);  // NaN or an infinity seen
    std::size_t i = 0;
    for (; i + N <= m; i += N) {
      const auto x = hn::LoadU(d, v + i);
      especial = hn::Or(especial, hn::Not(hn::Lt(hn::Abs(x), infinito)));
      negativos += hn::CountTrue(du, hn::Eq(hn::BitCast(du, x), sinal));
    }
    bool algumEspecial = !hn::AllFalse(d, especial);
    for (; i < m; ++i) {
      algumEspecial = algumEspecial || !std::isfinite(v[i]);
      negativos += v[i] == T(0) && std::signbit(v[i]) ? 1 : 0;
    }
    if (algumEspecial) {
      ate = particiona(
          d, v, m, [](auto x) { return hn::Not(hn::IsNaN(x)); },
          [](T x) { return !std::isnan(x); });
      // The infinity that comes first in the order asked to the front, the other behind.
      const auto primeiro = hn::Set(d, decrescente ? std::numeric_limits<T>::infinity()
                                                   : -std::numeric_limits<T>::infinity());
      const auto ultimo = hn::Neg(primeiro);
      const T primeiroEscalar =
          decrescente ? std::numeric_limits<T>::infinity() : -std::numeric_limits<T>::infinity();
      de = particiona(
          d, v, ate, [primeiro](auto x) { return hn::Eq(x, primeiro); },
          [primeiroEscalar](T x) { return x == primeiroEscalar; });
      ate = de + particiona(
                     d, v + de, ate - de, [ultimo](auto x) { return hn::Ne(x, ultimo); },
                     [primeiroEscalar](T x) { return x != -primeiroEscalar; });
    }
  }
  ordenaNumeros<T, decrescente>(v + de, ate - de);
  if (negativos > 0) restauraZeros<T, decrescente>(v + de, ate - de, negativos);
}

// Orders the k - 1 keys before v[k - 1], which is in place (a selection or the filter left it
// there), with ordenaComNaN: when v[k - 1] is NaN there were fewer than k numbers, and NaN keys
// among them. The filter leaves k up to limiarFiltroPorInsercao in order already.
template <class T, bool decrescente>
void ordenaAntesDoK(T* HWY_RESTRICT v, std::size_t k, bool filtrado) {
  if (filtrado && k <= static_cast<std::size_t>(limiarFiltroPorInsercao)) return;
  ordenaComNaN<T, decrescente>(v, k - 1);
}

// Leaves v[alvo] as a sort of v[0, n) would (NaN last), nothing before it after it and nothing
// after it before it, with a budget of orcamentoPorChave keys partitioned a key. Returns how many
// keys the vector partitions moved.
template <class T, bool decrescente>
std::size_t seleciona(T* HWY_RESTRICT v, std::size_t n, std::size_t alvo,
                      std::size_t orcamentoPorChave) {
  using S = Sentido<decrescente>;
  const AntesComNaN<T, decrescente> antes;
  const hn::ScalableTag<T> d;
  std::size_t lo = 0, hi = n;
  std::size_t gasto = 0;
  T amostra[maximoAmostraVetorial];
  // Moves the keys of v[lo, hi) before p, or (`ate`) not after it, to the front; returns how many.
  auto separaPor = [&](T p, bool ate) {
    gasto += hi - lo;
    const auto vp = hn::Set(d, p);
    if constexpr (std::is_floating_point<T>::value) {
      if (std::isnan(p)) {
        if (ate) return hi - lo;  // nothing comes after NaN
        return particiona(
            d, v + lo, hi - lo, [](auto x) { return hn::Not(hn::IsNaN(x)); },
            [](T x) { return !std::isnan(x); });
      }
    }
    if (ate) {
      return particiona(
          d, v + lo, hi - lo,
          [d, vp](auto x) {
            if constexpr (std::is_floating_point<T>::value) {
              return hn::AndNot(hn::IsNaN(x), hn::Not(S::antes(d, vp, x)));
            } else {
              return hn::Not(S::antes(d, vp, x));
            }
          },
          [p, antes](T x) { return !antes(p, x); });
    }
    return particiona(
        d, v + lo, hi - lo, [d, vp](auto x) { return S::antes(d, x, vp); },
        [p, antes](T x) { return antes(x, p); });
  };
  // alvo in [lo, hi); nothing in [0, lo) after anything in [lo, hi), nothing in [hi, n) before it.
  while (hi - lo > limiarEscalarVetorial && gasto <= orcamentoPorChave * n) {
    const std::size_t m = hi - lo;
    auto s = static_cast<std::size_t>(std::sqrt(static_cast<double>(m)) / 2);
    s = std::min(maximoAmostraVetorial, std::max(minimoAmostraVetorial, s));
    const std::size_t passo = m / s;
    Sorteio sorteio(m);
    for (std::size_t j = 0; j < s; ++j)
      amostra[j] = v[lo + j * passo + sorteio.abaixoDe(passo)];
    // A sample the network takes goes to it: the insertion sort of 16 keys, its branches
    // unpredictable, took 2 of every 5 ns of a selection of 1000 int32 (2.28 -> 1.82 us).
    if (s <= maximoDaRede<T>()) {
      ordenaComNaN<T, decrescente>(amostra, s);
    } else {
      ordenaFaixa(amostra, amostra + s, antes);
    }
    // The target's rank in the sample, and the pivot's (EscolhaDoPivo.h); [a, b) the pivot's
    // equals in the sample.
    const PosicaoNaAmostra<std::size_t> posicao = posicaoNaAmostra(alvo - lo, m, s);
    const double t = posicao.alvo;
    const std::size_t r = posicao.pivo;
    const T p = amostra[r];
    std::size_t a = r, b = r + 1;
    while (a > 0 && !antes(amostra[a - 1], p))
      --a;
    while (b < s && !antes(p, amostra[b]))
      ++b;
    if (t < static_cast<double>(a) || t >= static_cast<double>(b)) {
      // The target likely comes before p, or after p's equals: the keys before p, or those not
      // after it, go first.
      const std::size_t c = separaPor(p, t >= static_cast<double>(b));
      if (alvo < lo + c) {
        hi = lo + c;
      } else {
        lo += c;
      }
    } else if (a < s - b) {
      // The target is likely one of p's equals, with fewer keys before them than after: the keys
      // not after p go first, then those before p within them.
      const std::size_t c = separaPor(p, true);
      if (alvo >= lo + c) {
        lo += c;
        continue;
      }
      hi = lo + c;
      const std::size_t e = separaPor(p, false);
      if (alvo >= lo + e) return gasto;  // [lo + e, hi) are p's equals
      hi = lo + e;
    } else {
      // Likewise with more keys before them: those before p go first, then p's equals.
      const std::size_t c = separaPor(p, false);
      if (alvo < lo + c) {
        hi = lo + c;
        continue;
      }
      lo += c;
      const std::size_t e = separaPor(p, true);
      if (alvo < lo + e) return gasto;  // [lo, lo + e) are p's equals
      lo += e;
    }
  }
  if (hi - lo <= maximoDaRede<T>()) {
    ordenaComNaN<T, decrescente>(v + lo, hi - lo);  // the network, cheaper than a selection there
  } else {
    selecionaFaixa(v + lo, v + alvo, v + hi, antes);
  }
  return gasto;
}

// The filter's test of a stretch of larguraFiltro keys, a vector at a time: whether any comes
// before `limite` (NaN after every number). With `reversa`, the stretch is read through reverse
// iterators, its keys at [base - larguraFiltro, base), and the test is whether any comes after
// `limite`, the reversed order's "before".
template <class T, bool decrescente, bool reversa>
struct TriagemVetorial {
  template <class It, class Ordem>
  bool operator()(It i, T limite, Ordem& ordem) const {
    if (!vetoresCobrem()) return TriagemEscalar()(i, limite, ordem);
    const T* const inicio = inicioDoTrecho(i);
    const hn::ScalableTag<T> d;
    const std::size_t N = hn::Lanes(d);
    const auto vl = hn::Set(d, limite);
    auto mascara = hn::FirstN(d, 0);  // none yet
    for (std::size_t u = 0; u < largura; u += N) {
      const auto x = hn::LoadU(d, inicio + u);
      if constexpr (reversa) {
        mascara = hn::Or(mascara, antesComNaN<decrescente, T>(d, vl, x));
      } else {
        mascara = hn::Or(mascara, antesComNaN<decrescente, T>(d, x, vl));
      }
    }
    return !hn::AllFalse(d, mascara);
  }
  // i past the whole stretches of [i, hi) with nothing before `limite` (after it, `reversa`):
  // the loop of the filter's scan (Filtro.h's varreFiltro), in this instruction set.
  template <class It, class Ordem>
  It pula(It i, It hi, T limite, Ordem& ordem) const {
    while (hi - i >= larguraFiltro && !(*this)(i, limite, ordem))
      i += larguraFiltro;
    return i;
  }
  // Every key: menorDoTrecho selects with vector operations.
  template <class V>
  static constexpr bool menorSemRamos = true;
  // A key of the stretch that nothing in it comes before (`reversa`: after), found with no branch
  // on a key, which the filter of the smallest alone asks of each stretch that may hold a key
  // before its smallest so far: a scalar search there takes a branch on each floating-point key.
  // The stretch's vectors are folded into one by Min (or Max), a NaN standing as the order's last
  // number where it comes last, that vector into one key, and the first equal key is the answer.
  template <class It, class Ordem>
  It menorDoTrecho(It i, Ordem& ordem) const {
    if (!vetoresCobrem()) return TriagemEscalar().menorDoTrecho(i, ordem);
    T* const inicio = inicioDoTrecho(i);
    const hn::ScalableTag<T> d;
    const std::size_t N = hn::Lanes(d);
    // The key at inicio[j] as the iterator the filter reads it through.
    const auto em = [&](std::size_t j) {
      if constexpr (reversa) {
        return std::reverse_iterator<T*>(inicio + j + 1);
      } else {
        return inicio + j;
      }
    };
    const auto primeiroEm = [&](auto igual) -> std::ptrdiff_t {  // the first lane igual picks
      for (std::size_t u = 0; u < largura; u += N) {
        const intptr_t j = hn::FindFirstTrue(d, igual(hn::LoadU(d, inicio + u)));
        if (j >= 0) return static_cast<std::ptrdiff_t>(u) + j;
      }
      return -1;
    };
    constexpr bool flutuante = std::is_floating_point<T>::value;
    if constexpr (reversa && flutuante) {  // under the order reversed a NaN comes first
      const std::ptrdiff_t nan = primeiroEm([](auto x) { return hn::IsNaN(x); });
      if (nan >= 0) return em(static_cast<std::size_t>(nan));
    }
    // The stretch's numbers hold the key sought: its least value or its greatest.
    constexpr bool menorValor = decrescente == reversa;
    const auto numero = [&](auto x) {
      if constexpr (flutuante && !reversa) {
        constexpr T infinito = std::numeric_limits<T>::infinity();
        return hn::IfThenElse(hn::IsNaN(x), hn::Set(d, menorValor ? infinito : -infinito), x);
      } else {
        return x;
      }
    };
    auto dobrado = numero(hn::LoadU(d, inicio));
    for (std::size_t u = N; u < largura; u += N) {
      const auto x = numero(hn::LoadU(d, inicio + u));
      dobrado = menorValor ? hn::Min(dobrado, x) : hn::Max(dobrado, x);
    }
    const auto alvo = menorValor ? hn::MinOfLanes(d, dobrado) : hn::MaxOfLanes(d, dobrado);
    const std::ptrdiff_t j = primeiroEm([&](auto x) { return hn::Eq(x, alvo); });
    // None equal: the stretch is all NaN, and the infinity stood for them.
    return j >= 0 ? em(static_cast<std::size_t>(j)) : TriagemEscalar().menorDoTrecho(i, ordem);
  }

 private:
  static constexpr auto largura = static_cast<std::size_t>(larguraFiltro);
  // Whether this target's vectors tile a stretch; where they do not, the scalar triage serves.
  static bool vetoresCobrem() {
    const std::size_t N = hn::Lanes(hn::ScalableTag<T>());
    return N <= largura && largura % N == 0;
  }
  // The first address of the stretch at i (`reversa`: the stretch that ends at i.base()).
  template <class It>
  static auto inicioDoTrecho(It i) {
    if constexpr (reversa) {
      return i.base() - largura;
    } else {
      return i;
    }
  }
};

// Exchanges v[i] and v[n - 1 - i] for each i of [0, m), 2m <= n, a vector from each end at a
// time: with m = n / 2, the keys reversed; with less, the m smallest of a descending input brought
// to the front, ascending, the others behind them (Monotonia.h's trocaPontas), which is all a
// rank m - 1 or n - m asks of it. g++ -O2 leaves std::reverse's loop scalar, some four
// instructions a key (10^5 descending floats at rank 316, -O2: 575 thousand instructions and
// 44 us, where the generic path took 19; this way 176 thousand and 14 us); at -O3 it is
// vectorized, and this makes up to 3% more instructions than it for a whole reversal.
template <class T>
void trocaPontasVetorial(T* HWY_RESTRICT v, std::size_t m, std::size_t n) {
  const hn::ScalableTag<T> d;
  const std::size_t N = hn::Lanes(d);
  std::size_t i = 0;
  for (; i + N <= m; i += N) {  // v[0, i) and v[n - i, n) exchanged, 2 (i + N) <= n
    const auto frente = hn::LoadU(d, v + i);
    const auto fundo = hn::LoadU(d, v + (n - i - N));
    hn::StoreU(hn::Reverse(d, fundo), d, v + i);
    hn::StoreU(hn::Reverse(d, frente), d, v + (n - i - N));
  }
  for (; i < m; ++i)
    std::swap(v[i], v[n - 1 - i]);
}

// Whether every key of v[0, n) has the bits of v[0], which leaves nothing to move: the four
// quarters side by side, each a stream of loads the prefetchers follow. corrida's one stream took
// 10^7 equal int32 1.9 ms in the benchmark grid, this 1.3 (VQSort 1.2; eight streams, 2.3).
// Other keys differ within a vector or so.
template <class T>
bool todasIguais(const T* HWY_RESTRICT v, std::size_t n) {
  const hn::ScalableTag<T> d;
  const hn::RebindToUnsigned<decltype(d)> du;
  const std::size_t N = hn::Lanes(d);
  const auto primeira = hn::Set(du, bitsDe(v[0]));
  const auto difere = [&](std::size_t i) {
    return hn::Xor(hn::BitCast(du, hn::LoadU(d, v + i)), primeira);
  };
  const std::size_t quarto = n / 4 / N * N;
  for (std::size_t i = 0; i < quarto; i += N) {  // [j quarto, j quarto + i) checked, j < 4
    const auto todas = hn::Or(hn::Or(difere(i), difere(quarto + i)),
                              hn::Or(difere(2 * quarto + i), difere(3 * quarto + i)));
    if (!hn::AllTrue(du, hn::Eq(todas, hn::Zero(du)))) return false;
  }
  for (std::size_t i = 4 * quarto; i < n; ++i)
    if (bitsDe(v[i]) != bitsDe(v[0])) return false;
  return true;
}

// How long a run v[0, n) starts with, n if it is one (for n >= 1), a vector at a time, stopping
// at the first vector that holds a key out of step: with the order asked (no key comes before the
// one before it) or, `descendente`, against it (no key comes before the one after it). NaN is
// after every number. Where it stops, the run may go on a few keys further than it says.
template <class T, bool decrescente, bool descendente>
std::size_t corrida(const T* HWY_RESTRICT v, std::size_t n) {
  const hn::ScalableTag<T> d;
  const std::size_t N = hn::Lanes(d);
  std::size_t i = 0;
  for (; i + N < n; i += N) {  // v[0, i] in the run
    const auto a = hn::LoadU(d, v + i);
    const auto b = hn::LoadU(d, v + i + 1);
    const auto fora =
        descendente ? antesComNaN<decrescente, T>(d, a, b) : antesComNaN<decrescente, T>(d, b, a);
    if (!hn::AllFalse(d, fora)) return i + 1;
  }
  const AntesComNaN<T, decrescente> antes;
  for (; i + 1 < n; ++i)
    if (descendente ? antes(v[i], v[i + 1]) : antes(v[i + 1], v[i])) return i + 1;
  return n;
}

// The nearly sorted scan's judgement of a stretch within a run (ordenaSeQuaseOrdenado): the first
// key of [i, hi) before the one before it, found a vector at a time, and that key alone left to
// the scan. The scalar stretches cost most under the order with NaN last: a selection of 10^5
// doubles in order but for a small key moved into the middle made 1.13 million instructions, 0.39
// this way (floats 1.26 -> 0.20, int64 0.47 -> 0.21), and such floats and doubles from 1000 to
// 10^6 took 0.8 to 1.5 times std::nth_element's time, 0.2 to 0.8 this way.
template <class T, bool decrescente>
struct TrechoVetorial {
  template <class Menor>
  TrechoEmOrdem<T*> operator()(T* i, T* hi, Menor&) const {
    const hn::ScalableTag<T> d;
    const std::size_t N = hn::Lanes(d);
    const auto desce = [&](T* j) {
      return antesComNaN<decrescente, T>(d, hn::LoadU(d, j), hn::LoadU(d, j - 1));
    };
    T* j = i;
    // [i, j) in order with *(i - 1). Four vectors a test, as a run is most often long.
    for (; static_cast<std::size_t>(hi - j) >= 4 * N; j += 4 * N) {
      const auto algum =
          hn::Or(hn::Or(desce(j), desce(j + N)), hn::Or(desce(j + 2 * N), desce(j + 3 * N)));
      if (!hn::AllFalse(d, algum)) break;
    }
    for (; static_cast<std::size_t>(hi - j) >= N; j += N) {
      const std::intptr_t primeiro = hn::FindFirstTrue(d, desce(j));
      if (primeiro >= 0) return {j + primeiro, j + primeiro + 1};
    }
    return {j, hi};
  }
};

// Whether v[0, n) turns at most `limite` times: between each pair of neighbours and the next, a
// descent where there was none, or the reverse (Monotonia.h's ateVoltas, by the order with NaN
// last). A range in order, reversed, nearly in order, an organ pipe or a long sawtooth turns
// seldom, and branches on its keys are predictable; random keys turn at 2 pairs in 3. A vector at
// a time, stopping as soon as the turns are too many (ateVoltas's scalar scan of an organ pipe,
// which runs to its end, took 10^6 int32 most of their filter's time: 0.65 ms against
// std::partial_sort's 0.3 at k = 1000).
template <class T, bool decrescente>
bool ateVoltasVetorial(const T* HWY_RESTRICT v, std::size_t n, std::size_t limite) {
  const hn::ScalableTag<T> d;
  const std::size_t N = hn::Lanes(d);
  std::size_t voltas = 0, i = 0;
  for (; i + N + 2 <= n; i += N) {  // the pairs at [0, i + 1) counted
    const auto a = hn::LoadU(d, v + i), b = hn::LoadU(d, v + i + 1), c = hn::LoadU(d, v + i + 2);
    voltas += hn::CountTrue(
        d, hn::Xor(antesComNaN<decrescente, T>(d, b, a), antesComNaN<decrescente, T>(d, c, b)));
    if (voltas > limite) return false;
  }
  const AntesComNaN<T, decrescente> antes;
  for (; i + 2 < n; ++i)
    voltas += antes(v[i + 1], v[i]) != antes(v[i + 2], v[i + 1]) ? 1 : 0;
  return voltas <= limite;
}

// Whether v[0, n) turns seldom, at most once every voltasPorChave pairs.
template <class T, bool decrescente>
bool poucasVoltas(const T* HWY_RESTRICT v, std::size_t n) {
  return ateVoltasVetorial<T, decrescente>(v, n, n / voltasPorChave);
}

// The k smallest of v[0, n) (or, `reversa`, the k largest, over the keys reversed and under the
// order reversed) by the generic filter with the vector test, k <= n / 2; `limiteDeCortes` and
// `emOrdem` (the keys v[0, emOrdem) in order, not `reversa`) as for filtraMenores.
template <class T, bool decrescente, bool reversa>
void filtra(T* HWY_RESTRICT v, std::size_t n, std::size_t k, long long limiteDeCortes,
            std::size_t emOrdem = 0) {
  const auto quantos = static_cast<std::ptrdiff_t>(k);
  if constexpr (reversa) {
    DepoisComNaN<T, decrescente> depois;
    const std::reverse_iterator<T*> primeiro(v + n), ultimo(v);
    filtraMenores(primeiro, quantos, ultimo, depois, TriagemVetorial<T, decrescente, true>(),
                  limiteDeCortes);
  } else {
    AntesComNaN<T, decrescente> antes;
    filtraMenores(v, quantos, v + n, antes, TriagemVetorial<T, decrescente, false>(),
                  limiteDeCortes, static_cast<std::ptrdiff_t>(emOrdem));
  }
}

// The ranks within this distance of either end that the vectorized path filters for whatever the
// keys; a little further in it asks the probe (Sonda::poucosEntram).
template <class T>
std::size_t pontaFiltradaVetorial(std::size_t n) {
  const std::size_t proporcional = n / razaoFiltroVetorial(sizeof(T));
  const auto pequeno = static_cast<std::size_t>(limiarFiltroPorInsercao);
  return std::min(n / 2, std::max(proporcional, pequeno));
}

// Whether a rank `ponta` from one end of v[0, n) is filtered, the probe `s` and a count of the
// turns of the range telling further in, and with how many cuts at most.
template <class T, bool decrescente>
bool filtraPonta(const T* HWY_RESTRICT v, std::size_t n, std::size_t ponta, const Sonda& s,
                 long long& limiteDeCortes) {
  limiteDeCortes = 0;
  if (ponta <= pontaFiltradaVetorial<T>(n)) return true;
  if (ponta > n / static_cast<std::size_t>(razaoFiltroSondado)) return false;
  limiteDeCortes = cortesSondados;
  // The turns alone: not for a range of few descents (a sawtooth), where the vectorized selection
  // costs less than the filter (1000 int32 of period 256, rank 31: 821 ns against 1041).
  const auto contaVoltas = [v](long long j, long long limite, long long /*limiteDeQuedas*/) {
    return ateVoltasVetorial<T, decrescente>(v, static_cast<std::size_t>(j),
                                             static_cast<std::size_t>(limite));
  };
  return filtroCompensa(s, static_cast<long long>(n), static_cast<long long>(ponta), contaVoltas,
                        /*comQuedas=*/false);
}

// Writes q copies of x from v on, a vector at a time, and returns the slot past them: g++ -O2
// leaves std::fill_n scalar, which made the write pass of two-valued keys the larger part of
// their sort at -O2 (10^6 int32: 372 us with std::fill_n, 175-215 with this; 90-120 at -O3).
// `direto`: from the first slot a vector is aligned to, past the caches (bytesDaEscritaDireta),
// the caller then ordering those stores before any other (hwy::FlushStream).
template <class T>
T* preenche(T* HWY_RESTRICT v, std::size_t q, T x, bool direto) {
  const hn::ScalableTag<T> d;
  const std::size_t N = hn::Lanes(d);
  const auto vx = hn::Set(d, x);
  std::size_t i = 0;
  if (direto) {
    const std::size_t alinhamento = N * sizeof(T);
    for (; i < q && reinterpret_cast<std::uintptr_t>(v + i) % alinhamento != 0; ++i)
      v[i] = x;
    for (; i + N <= q; i += N)  // v[0, i) written
      hn::Stream(vx, d, v + i);
  }
  for (; i + N <= q; i += N)  // v[0, i) written
    hn::StoreU(vx, d, v + i);
  for (; i < q; ++i)
    v[i] = x;
  return v + q;
}

// Counts in quantas[0, Q) how many keys of v[0, i) have the bits of padrao[0, Q), a block of
// vetoresContados vectors at a time, and returns i: m rounded down to whole vectors, or the start
// of the first block that holds any other key. Each vector is read once and judged against every
// key, each key's count kept in the lanes of a register (a lane counts at most vetoresContados);
// the keys being distinct, the block holds no other when their counts add up to its length.
template <int Q, class T, class VU>
std::size_t contaPorVetores(const T* HWY_RESTRICT v, std::size_t m, const VU* padrao,
                            std::size_t* quantas) {
  const hn::ScalableTag<T> d;
  const hn::RebindToUnsigned<decltype(d)> du;
  const std::size_t N = hn::Lanes(d);
  constexpr std::size_t vetoresContados = 64;
  std::size_t i = 0;
  while (m - i >= N) {  // v[0, i) counted
    const std::size_t fim = i + N * std::min(vetoresContados, (m - i) / N);
    VU noBloco[Q];
    for (int c = 0; c < Q; ++c)
      noBloco[c] = hn::Zero(du);
    for (std::size_t j = i; j < fim; j += N) {  // v[i, j) counted in noBloco
      const VU x = hn::BitCast(du, hn::LoadU(d, v + j));
      for (int c = 0; c < Q; ++c)
        noBloco[c] = hn::Sub(noBloco[c], hn::VecFromMask(du, hn::Eq(x, padrao[c])));
    }
    std::size_t contadas = 0;
    for (int c = 0; c < Q; ++c) {
      const auto iguais = static_cast<std::size_t>(hn::GetLane(hn::SumOfLanes(du, noBloco[c])));
      quantas[c] += iguais;
      contadas += iguais;
    }
    if (contadas != fim - i) return i;
    i = fim;
  }
  return i;
}

// Sorts v[0, n) when it holds no keys but those of `distintas` (by their bits): one pass that
// counts each and stops at the first block holding any other key (contaPorVetores), then one that
// writes them in order (keys equivalent under the order, as -0.0 and +0.0, in either order).
// Returns whether it did. (Counts kept in memory and added to at every vector made each vector
// wait on the last one's store: 10^6 int32 of two keys, -O2, the whole sort took 176 us that way
// and 107 with a count in a register, VQSort 99. Reading a block once for each key, with a count
// of its matches each time, took 10^7 two-valued int32 a quarter longer than one read that
// judges each vector against every key.)
template <class T, bool decrescente>
bool ordenaPoucasChaves(T* HWY_RESTRICT v, std::size_t n, Distintas<T> distintas) {
  const hn::ScalableTag<T> d;
  const hn::RebindToUnsigned<decltype(d)> du;
  const std::size_t N = hn::Lanes(d);
  const int q = distintas.quantas;
  AntesComNaN<T, decrescente> antes;
  insercao(distintas.chaves, distintas.chaves + q, antes);
  using VU = decltype(hn::Zero(du));
  VU padrao[chavesContadas];
  for (int c = 0; c < q; ++c)
    padrao[c] = hn::Set(du, bitsDe(distintas.chaves[c]));
  std::size_t quantas[chavesContadas] = {};
  const std::size_t vetores = n - n % N;
  static_assert(chavesContadas == 3, "contaPorVetores is called for 2 and 3 keys");
  const std::size_t contadas = q == 2 ? contaPorVetores<2>(v, vetores, padrao, quantas)
                                      : contaPorVetores<3>(v, vetores, padrao, quantas);
  if (contadas != vetores) return false;
  for (std::size_t i = vetores; i < n; ++i) {
    int c = 0;
    while (c < q && bitsDe(v[i]) != bitsDe(distintas.chaves[c]))
      ++c;
    if (c == q) return false;
    ++quantas[c];
  }
  T* escrito = v;
  const bool direto = n * sizeof(T) >= bytesDaEscritaDireta;
  for (int c = 0; c < q; ++c)
    escrito = preenche(escrito, quantas[c], distintas.chaves[c], direto);
  if (direto) hwy::FlushStream();
  return true;
}

// Sorts v[0, n) where the probe `distintas` and `s` found it of few keys (ordenaPoucasChaves) or
// nearly in order, at most limiteForaDeOrdem(n, razao) keys out of place (ordenaSeQuaseOrdenado),
// which costs a pass or two; returns whether it did.
template <class T, bool decrescente>
bool ordenaSeReconhecido(T* HWY_RESTRICT v, std::size_t n, const Sonda& s,
                         const Distintas<T>& distintas, long long razao) {
  if (distintas.poucas() && ordenaPoucasChaves<T, decrescente>(v, n, distintas)) return true;
  AntesComNaN<T, decrescente> antes;
  return s.quaseOrdenado() &&
         ordenaSeQuaseOrdenado(v, v + n, antes, limiteForaDeOrdem(static_cast<long long>(n), razao),
                               TrechoVetorial<T, decrescente>());
}

// The probe of v[0, n) by the order with NaN last, and the distinct keys it saw.
template <class T, bool decrescente>
Sonda sondaChaves(const T* HWY_RESTRICT v, std::size_t n, Distintas<T>& distintas) {
  AntesComNaN<T, decrescente> antes;
  return sonda(v, v + n, antes, [&distintas](T x, T y) {
    distintas.ve(x);
    distintas.ve(y);
  });
}

// How many keys of v[0, n) the filter of the `ponta` smallest (or, not `menores`, largest) could
// take in at most: those of v[ponta, n) before the last of v[0, ponta) (or those of
// v[0, n - ponta) after the first of v[n - ponta, n)), its bar at the start, which only falls;
// one pass a vector at a time.
template <class T, bool decrescente>
std::size_t entramNoFiltro(const T* HWY_RESTRICT v, std::size_t n, std::size_t ponta,
                           bool menores) {
  const AntesComNaN<T, decrescente> antes;
  const T* inicio = menores ? v : v + (n - ponta);
  T limite = inicio[0];
  for (std::size_t i = 1; i < ponta; ++i)
    if (menores ? antes(limite, inicio[i]) : antes(inicio[i], limite)) limite = inicio[i];
  const T* lo = menores ? v + ponta : v;
  const std::size_t m = n - ponta;
  const hn::ScalableTag<T> d;
  const std::size_t N = hn::Lanes(d);
  const auto vl = hn::Set(d, limite);
  std::size_t entram = 0, i = 0;
  for (; i + N <= m; i += N) {  // lo[0, i) counted
    const auto x = hn::LoadU(d, lo + i);
    entram += hn::CountTrue(
        d, menores ? antesComNaN<decrescente, T>(d, x, vl) : antesComNaN<decrescente, T>(d, vl, x));
  }
  for (; i < m; ++i)
    entram += (menores ? antes(lo[i], limite) : antes(limite, lo[i])) ? 1 : 0;
  return entram;
}

// Sorts v[0, n), n <= maximoDaRede, and returns true where that serves the `ponta` smallest (or,
// not `menores`, largest), or a rank that far from an end, better than the filter (`filtrada`:
// the rank near enough an end for it) or a selection. Keys that turn seldom go to the filter near
// an end, where few enter. Further in, keys of up to bytesDaRedeBarata go to the network, whatever
// their order; wider ones that turn seldom are tried as nearly in order, with a sort's limit
// (limiteForaDeOrdem(n, razaoForaDeOrdem): a scan and a few moves), as all n are sorted anyway,
// else by the network (100 floats of period 16 sorted whole: 1.03 us by the generic path's
// algorithms, 0.29 this way). Keys that turn often go to the network, which sorts them all in
// less time than a selection selects; near an end, 32-bit keys go to it too unless few would
// enter the filter (entramNoFiltro, at most one key in chavesPorCandidatoNaRede), as it sorts
// them in less time than the filter finds a few among many candidates, its branches then
// unpredictable (100 random floats, k = 10, -O2: 0.83 us; sorted whole 0.22); 64-bit keys, whose
// network costs twice as much, go to the filter there (100 doubles of a median-of-3 killer,
// k = 10: 0.12 us by the filter, 0.35 by the network).
template <class T, bool decrescente>
bool ordenaNaRedeSeCompensa(T* HWY_RESTRICT v, std::size_t n, std::size_t ponta, bool menores,
                            bool filtrada) {
  constexpr bool redeBarata = sizeof(T) <= bytesDaRedeBarata;
  // Where the network is cheap and the rank is not the filter's, nothing is worth its scans.
  if (!redeBarata || filtrada) {
    if (poucasVoltas<T, decrescente>(v, n)) {
      if (filtrada) return false;
      AntesComNaN<T, decrescente> antes;
      if (ordenaSeQuaseOrdenado(v, v + n, antes,
                                limiteForaDeOrdem(static_cast<long long>(n), razaoForaDeOrdem),
                                TrechoVetorial<T, decrescente>()))
        return true;
    } else if (filtrada && (!redeBarata || entramNoFiltro<T, decrescente>(v, n, ponta, menores) <=
                                               n / chavesPorCandidatoNaRede)) {
      return false;
    }
  }
  ordenaComNaN<T, decrescente>(v, n);
  return true;
}

template <class T, bool decrescente>
std::size_t selecionaNoSentido(T* HWY_RESTRICT v, std::size_t n, std::size_t alvo,
                               std::size_t orcamento) {
  const std::size_t pequenos = alvo + 1, grandes = n - alvo;
  const std::size_t ponta = std::min(pequenos, grandes);
  // A rank this near an end is filtered in one scan whatever the keys (filtraPonta); further in,
  // the probe tells first whether the keys are two (sorted in two passes) or few enough would
  // enter.
  const bool perto = ponta <= pontaFiltradaVetorial<T>(n);
  if (todasIguais(v, n)) return 0;
  // The run the input starts with, which the filter of the smallest then passes over: an organ
  // pipe's rising half read once, not twice (10^7 doubles, k = 1: 1.5 passes over memory,
  // std::partial_sort's one).
  const std::size_t emOrdem = corrida<T, decrescente, false>(v, n);
  if (emOrdem == n) return 0;  // in order already
  if (corrida<T, decrescente, true>(v, n) == n) {
    trocaPontasVetorial(v, std::min(ponta, n / 2), n);
    return 0;
  }
  const bool naRede = n <= maximoDaRede<T>();
  if (naRede && ponta > 1 &&
      ordenaNaRedeSeCompensa<T, decrescente>(
          v, n, ponta, pequenos <= grandes,
          ponta <= static_cast<std::size_t>(limiarFiltroPorInsercao)))
    return 0;
  if (!naRede && ponta > static_cast<std::size_t>(limiarFiltroPorInsercao) &&
      n <= limiarSelecaoGenerica) {
    // So few keys, more than the network takes: the generic selection.
    AntesComNaN<T, decrescente> antes;
    selecionaFaixa(v, v + alvo, v + n, antes);
    return 0;
  }
  Distintas<T> distintas;
  Sonda s;
  if (!perto) s = sondaChaves<T, decrescente>(v, n, distintas);
  if (!perto && distintas.poucas() &&
      ordenaSeReconhecido<T, decrescente>(v, n, s, distintas, razaoForaDeOrdemSelecao))
    return 0;
  long long limiteDeCortes = 0;
  if (filtraPonta<T, decrescente>(v, n, ponta, s, limiteDeCortes)) {
    if (pequenos <= grandes) {
      filtra<T, decrescente, false>(v, n, pequenos, limiteDeCortes, emOrdem);
    } else {
      filtra<T, decrescente, true>(v, n, grandes, limiteDeCortes);
    }
    return 0;
  }
  if (!distintas.poucas() &&
      ordenaSeReconhecido<T, decrescente>(v, n, s, distintas, razaoForaDeOrdemSelecao))
    return 0;
  return seleciona<T, decrescente>(v, n, alvo, orcamento);
}

template <class T, bool decrescente>
std::size_t ordenaParcialNoSentido(T* HWY_RESTRICT v, std::size_t n, std::size_t k,
                                   std::size_t orcamento) {
  if (todasIguais(v, n)) return 0;
  const std::size_t emOrdem = corrida<T, decrescente, false>(v, n);  // as in selecionaNoSentido
  if (emOrdem == n) return 0;                                        // in order already
  if (corrida<T, decrescente, true>(v, n) == n) {
    trocaPontasVetorial(v, 2 * k <= n ? k : n / 2, n);
    return 0;
  }
  if (n <= maximoDaRede<T>() && k > 1 &&
      ordenaNaRedeSeCompensa<T, decrescente>(v, n, k, true, k <= pontaFiltradaVetorial<T>(n)))
    return 0;
  if (k <= pontaFiltradaVetorial<T>(n)) {
    filtra<T, decrescente, false>(v, n, k, 0, emOrdem);
    ordenaAntesDoK<T, decrescente>(v, k, true);
    return 0;
  }
  const bool tudo = ordenaTudoVetorial(n, k, sizeof(T));
  // Where all n are sorted anyway, the nearly sorted path keeps a sort's limit: 20 of 1000
  // doubles out of place took it 5.1 us, and the sort of all 6.8 with a selection's limit.
  const long long razao =
      tudo ? razaoForaDeOrdem
           : razaoForaDeOrdemParcial(static_cast<long long>(n), static_cast<long long>(k));
  Distintas<T> distintas;
  const Sonda s = sondaChaves<T, decrescente>(v, n, distintas);
  if (distintas.poucas() && ordenaSeReconhecido<T, decrescente>(v, n, s, distintas, razao))
    return 0;
  long long limiteDeCortes = 0;
  if (filtraPonta<T, decrescente>(v, n, k, s, limiteDeCortes)) {
    // Few keys enter the filter here (the range nearly in order, repeats, a few long runs).
    filtra<T, decrescente, false>(v, n, k, limiteDeCortes, emOrdem);
    ordenaAntesDoK<T, decrescente>(v, k, true);
    return 0;
  }
  if (!distintas.poucas() && ordenaSeReconhecido<T, decrescente>(v, n, s, distintas, razao))
    return 0;
  if (tudo) {
    ordenaComNaN<T, decrescente>(v, n);
    return 0;
  }
  const std::size_t gasto = seleciona<T, decrescente>(v, n, k - 1, orcamento);
  ordenaAntesDoK<T, decrescente>(v, k, false);
  return gasto;
}

}  // namespace cap4_ordenacaointerna::rapido::HWY_NAMESPACE
HWY_AFTER_NAMESPACE();

#endif  // the per-target code
