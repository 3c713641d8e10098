// The vectorized path of ordenaParcial and selecionaNesimo, compiled once for every instruction
// set Highway targets (foreach_target re-includes this file per target) and chosen at run time.
//
// Partition: in place, a vector at a time. One vector from each end is loaded before anything is
// written, which leaves a vector's room free at both ends; each later vector is read from the end
// with less room left, so that both writes it causes land in free room: the lanes that go first
// are compressed to the left write position, the others to the right one. What is left when fewer
// than a vector's lanes remain is placed lane by lane, and the two first vectors close the gap.
// Every element is read once and written once.
//
// Order: the one asked for, with NaN after every number (NaNs equivalent), which is a strict
// weak order on every key; the partitions and the filter judge NaN by it, so only VQSort, which
// is given numbers alone, needs the NaN keys moved aside first.
//
// Selection: the pivot is a key drawn from a sorted sample, at the target's rank in it moved by
// the sample's standard error toward the nearer end of the range, as on the generic path. Where
// the sample shows the target among the pivot's equals, the keys not after the pivot and those
// before it are split off in two partitions, the one that leaves less to the second first; so a
// few distinct keys cost little more than one pass. A run that partitions more than
// orcamentoPorChave n keys hands the rest to the generic selection and its guarantee. A rank near
// either end is found by the generic filter (a read-only scan): near the start with a vector test
// of each stretch; near the end over the keys reversed, where the stretches get the generic test.
//
// Before anything else, an input already in order, or in reverse order, is found by a scan a
// vector at a time, and then left, or reversed (for a small k or a rank near either end, only
// the few keys asked for change places with the first).
#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "ordenacaointerna/rapido/Vetorial.cpp"
#include "hwy/foreach_target.h"  // IWYU pragma: keep

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <type_traits>
#include <utility>

#include "hwy/contrib/sort/vqsort.h"
#include "hwy/highway.h"
#include "ordenacaointerna/rapido/EscolhaDoPivo.h"
#include "ordenacaointerna/rapido/Filtro.h"
#include "ordenacaointerna/rapido/Limites.h"
#include "ordenacaointerna/rapido/Monotonia.h"
#include "ordenacaointerna/rapido/Ordenacao.h"
#include "ordenacaointerna/rapido/Selecao.h"
#include "ordenacaointerna/rapido/Vetorial.h"

// Code the generic path calls back, compiled once outside the per-target region: a function of
// the region called from there would not be inlined.
#ifndef ORDENACAOINTERNA_RAPIDO_VETORIAL_UMA_VEZ
#define ORDENACAOINTERNA_RAPIDO_VETORIAL_UMA_VEZ
namespace cap4_ordenacaointerna::rapido {

// The order of the filter: the order asked, with NaN after every number and NaNs equivalent, so a
// strict weak order on every key.
template <class T, bool decrescente>
struct AntesComNaN {
  bool operator()(T a, T b) const {
    if constexpr (std::is_floating_point<T>::value) {
      if (std::isnan(b)) return !std::isnan(a);
    }
    return decrescente ? b < a : a < b;
  }
};

// That order reversed: the keys after a key come before it, NaN first.
template <class T, bool decrescente>
struct DepoisComNaN {
  bool operator()(T a, T b) const { return AntesComNaN<T, decrescente>()(b, a); }
};

}  // namespace cap4_ordenacaointerna::rapido
#endif

HWY_BEFORE_NAMESPACE();
namespace cap4_ordenacaointerna::rapido::HWY_NAMESPACE {

namespace hn = hwy::HWY_NAMESPACE;

// The order of the keys: `antes(a, b)` when a goes before b.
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
};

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

// Moves the NaN keys of v[0, n) behind the numbers; returns how many numbers there are.
template <class T>
std::size_t separaNaN(T* HWY_RESTRICT v, std::size_t n) {
  if constexpr (std::is_floating_point<T>::value) {
    const hn::ScalableTag<T> d;
    const std::size_t N = hn::Lanes(d);
    bool algum = false;
    std::size_t i = 0;
    for (; i + N <= n && !algum; i += N)
      algum = !hn::AllFalse(d, hn::IsNaN(hn::LoadU(d, v + i)));
    for (; i < n && !algum; ++i)
      algum = std::isnan(v[i]);
    if (!algum) return n;
    return particiona(
        d, v, n, [](auto x) { return hn::Not(hn::IsNaN(x)); }, [](T x) { return !std::isnan(x); });
  } else {
    return n;
  }
}

// A run over this many keys or fewer is finished by the generic selection.
constexpr std::size_t limiarEscalar = 256;
// The sample of a range of m keys: about sqrt(m), between 64 and maximoAmostra.
constexpr std::size_t maximoAmostra = 1024;
// Up to k = n / razaoFiltroVetorial, ordenaParcial filters the k smallest (see filtraEOrdena), and
// selecionaNesimo a rank as near either end. Measured on random keys, the selection is the faster
// for 32-bit keys from about n / 6000; for 64-bit ones the two tie near n / 1000 on doubles
// (where the filter is 40% slower on uint64, but twice as fast on inputs where few keys enter,
// as an organ pipe).
template <class T>
constexpr std::size_t razaoFiltroVetorial = sizeof(T) == 4 ? 8192 : 1000;
// Keys partitioned per key of the range before the generic selection takes over: random keys use
// about 1.3.
constexpr std::size_t orcamentoPorChave = 8;

// Leaves v[alvo] as a sort of v[0, n) would (NaN last), nothing before it after it and nothing
// after it before it.
template <class T, bool decrescente>
void seleciona(T* HWY_RESTRICT v, std::size_t n, std::size_t alvo) {
  using S = Sentido<decrescente>;
  // The generic code is compiled outside the per-target region; a comparator of the region
  // would be called there, not inlined.
  const AntesComNaN<T, decrescente> antes;
  const hn::ScalableTag<T> d;
  std::size_t lo = 0, hi = n;
  std::size_t gasto = 0;
  T amostra[maximoAmostra];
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
  while (hi - lo > limiarEscalar && gasto <= orcamentoPorChave * n) {
    const std::size_t m = hi - lo;
    auto s = static_cast<std::size_t>(std::sqrt(static_cast<double>(m)));
    s = std::min(maximoAmostra, std::max<std::size_t>(64, s));
    const std::size_t passo = m / s;
    Sorteio sorteio(m);
    for (std::size_t j = 0; j < s; ++j)
      amostra[j] = v[lo + j * passo + sorteio.abaixoDe(passo)];
    ordenaFaixa(amostra, amostra + s, antes);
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
      if (alvo >= lo + e) return;  // [lo + e, hi) are p's equals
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
      if (alvo < lo + e) return;  // [lo, lo + e) are p's equals
      lo += e;
    }
  }
  selecionaFaixa(v + lo, v + alvo, v + hi, antes);
}

// The filter's test of a stretch of larguraFiltro keys, a vector at a time.
template <class T, bool decrescente>
struct TriagemVetorial {
  bool operator()(const T* HWY_RESTRICT i, T limite, AntesComNaN<T, decrescente>& antes) const {
    const hn::ScalableTag<T> d;
    const std::size_t N = hn::Lanes(d);
    constexpr auto largura = static_cast<std::size_t>(larguraFiltro);
    if (N > largura || largura % N != 0) return TriagemEscalar()(i, limite, antes);
    if constexpr (std::is_floating_point<T>::value) {
      if (std::isnan(limite)) {  // every number comes before it
        auto numero = hn::Not(hn::IsNaN(hn::LoadU(d, i)));
        for (std::size_t u = N; u < largura; u += N)
          numero = hn::Or(numero, hn::Not(hn::IsNaN(hn::LoadU(d, i + u))));
        return !hn::AllFalse(d, numero);
      }
    }
    const auto vl = hn::Set(d, limite);
    auto antesDe = Sentido<decrescente>::antes(d, hn::LoadU(d, i), vl);
    for (std::size_t u = N; u < largura; u += N)
      antesDe = hn::Or(antesDe, Sentido<decrescente>::antes(d, hn::LoadU(d, i + u), vl));
    return !hn::AllFalse(d, antesDe);
  }
};

// Orders v[0, m) by VQSort. One sorter a thread: its buffer is made by the first call and then
// reused.
template <class T>
void ordenaPrefixo(T* HWY_RESTRICT v, std::size_t m, bool decrescente) {
  static thread_local const hwy::Sorter ordenador;
  if (decrescente) {
    ordenador(v, m, hwy::SortDescending());
  } else {
    ordenador(v, m, hwy::SortAscending());
  }
}

// Orders the k - 1 keys before v[k - 1], which is in place, by VQSort; when v[k - 1] is NaN there
// were fewer than k numbers, and the NaN keys among them are moved behind the numbers first.
template <class T>
void ordenaAntesDoK(T* HWY_RESTRICT v, std::size_t k, bool decrescente) {
  std::size_t ordenar = k - 1;
  if constexpr (std::is_floating_point<T>::value) {
    if (std::isnan(v[k - 1])) ordenar = separaNaN(v, k);
  }
  ordenaPrefixo(v, ordenar, decrescente);
}

// Whether v[0, n) is in a run, a vector at a time, stopping at the first key out of step: with
// the order asked (no key comes before the one before it) or, `descendente`, against it (no key
// comes before the one after it). NaN is after every number.
template <class T, bool decrescente, bool descendente>
bool corrida(const T* HWY_RESTRICT v, std::size_t n) {
  const hn::ScalableTag<T> d;
  const std::size_t N = hn::Lanes(d);
  auto antesDe = [d](auto a, auto b) {
    auto m = Sentido<decrescente>::antes(d, a, b);
    if constexpr (std::is_floating_point<T>::value) {
      m = hn::Or(m, hn::And(hn::Not(hn::IsNaN(a)), hn::IsNaN(b)));
    }
    return m;
  };
  std::size_t i = 0;
  for (; i + N < n; i += N) {  // v[0, i] in the run
    const auto a = hn::LoadU(d, v + i);
    const auto b = hn::LoadU(d, v + i + 1);
    if (!hn::AllFalse(d, descendente ? antesDe(a, b) : antesDe(b, a))) return false;
  }
  const AntesComNaN<T, decrescente> antes;
  for (; i + 1 < n; ++i)
    if (descendente ? antes(v[i], v[i + 1]) : antes(v[i + 1], v[i])) return false;
  return true;
}

// ordenaParcial for a small k: one read-only scan against the k-th smallest so far, a vector
// comparison a stretch, in place of partitions that write every key; NaN keys never enter
// while k numbers are known.
template <class T, bool decrescente>
void filtraEOrdena(T* HWY_RESTRICT v, std::size_t n, std::size_t k) {
  AntesComNaN<T, decrescente> antes;
  filtraMenores(v, static_cast<std::ptrdiff_t>(k), v + n, antes, TriagemVetorial<T, decrescente>());
  ordenaAntesDoK(v, k, decrescente);
}

// selecionaNesimo for a rank within n / razaoFiltroVetorial of either end: the filter of the few
// smallest, or of the few largest over the keys reversed, under the order reversed.
template <class T, bool decrescente>
bool filtraNaPonta(T* HWY_RESTRICT v, std::size_t n, std::size_t alvo, bool contra) {
  const std::size_t pequenos = alvo + 1, grandes = n - alvo;
  if (contra && (pequenos <= n / razaoFiltroVetorial<T> || grandes <= n / razaoFiltroVetorial<T>)) {
    trocaPontas(v, static_cast<std::ptrdiff_t>(std::min(pequenos, grandes)), v + n);
    return true;
  }
  if (pequenos <= n / razaoFiltroVetorial<T>) {
    AntesComNaN<T, decrescente> antes;
    filtraMenores(v, static_cast<std::ptrdiff_t>(pequenos), v + n, antes,
                  TriagemVetorial<T, decrescente>());
    return true;
  }
  if (grandes <= n / razaoFiltroVetorial<T>) {
    DepoisComNaN<T, decrescente> depois;
    const std::reverse_iterator<T*> primeiro(v + n), ultimo(v);
    filtraMenores(primeiro, static_cast<std::ptrdiff_t>(grandes), ultimo, depois);
    return true;
  }
  return false;
}

template <class T, bool decrescente>
void selecionaNoSentido(T* HWY_RESTRICT v, std::size_t n, std::size_t alvo) {
  if (corrida<T, decrescente, false>(v, n)) return;  // in order already
  const bool contra = corrida<T, decrescente, true>(v, n);
  if (filtraNaPonta<T, decrescente>(v, n, alvo, contra)) return;
  if (contra) {
    std::reverse(v, v + n);
  } else {
    seleciona<T, decrescente>(v, n, alvo);
  }
}

template <class T>
void selecionaChaves(T* HWY_RESTRICT v, std::size_t n, std::size_t alvo, bool decrescente) {
  if (decrescente) {
    selecionaNoSentido<T, true>(v, n, alvo);
  } else {
    selecionaNoSentido<T, false>(v, n, alvo);
  }
}

template <class T, bool decrescente>
void ordenaParcialNoSentido(T* HWY_RESTRICT v, std::size_t n, std::size_t k) {
  if (corrida<T, decrescente, false>(v, n)) return;  // in order already
  const bool contra = corrida<T, decrescente, true>(v, n);
  if (contra && 2 * k <= n) {
    trocaPontas(v, static_cast<std::ptrdiff_t>(k), v + n);
    return;
  }
  if (contra) {
    std::reverse(v, v + n);
    return;
  }
  if (k <= n / razaoFiltroVetorial<T>) {
    filtraEOrdena<T, decrescente>(v, n, k);
    return;
  }
  if (k == n) {
    ordenaPrefixo(v, separaNaN(v, n), decrescente);  // VQSort is given numbers only
    return;
  }
  seleciona<T, decrescente>(v, n, k - 1);
  ordenaAntesDoK(v, k, decrescente);
}

template <class T>
void ordenaParcialChaves(T* HWY_RESTRICT v, std::size_t n, std::size_t k, bool decrescente) {
  if (decrescente) {
    ordenaParcialNoSentido<T, true>(v, n, k);
  } else {
    ordenaParcialNoSentido<T, false>(v, n, k);
  }
}

// NOLINTBEGIN(bugprone-macro-parentheses): T is a type, which would not parse in parentheses
#define ORDENACAOINTERNA_ENTRADAS(T, Nome)                                         \
  void seleciona##Nome(T* v, std::size_t n, std::size_t alvo, bool decrescente) {  \
    selecionaChaves(v, n, alvo, decrescente);                                      \
  }                                                                                \
  void ordenaParcial##Nome(T* v, std::size_t n, std::size_t k, bool decrescente) { \
    ordenaParcialChaves(v, n, k, decrescente);                                     \
  }
ORDENACAOINTERNA_CHAVES_VETORIAIS(ORDENACAOINTERNA_ENTRADAS)
#undef ORDENACAOINTERNA_ENTRADAS
// NOLINTEND(bugprone-macro-parentheses)

}  // namespace cap4_ordenacaointerna::rapido::HWY_NAMESPACE
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
namespace cap4_ordenacaointerna::rapido {

// NOLINTBEGIN(bugprone-macro-parentheses): T is a type, which would not parse in parentheses
#define ORDENACAOINTERNA_DESPACHO(T, Nome)                                           \
  HWY_EXPORT(seleciona##Nome);                                                       \
  HWY_EXPORT(ordenaParcial##Nome);                                                   \
  void selecionaVetorial(T* v, std::size_t n, std::size_t alvo, bool decrescente) {  \
    HWY_DYNAMIC_DISPATCH(seleciona##Nome)(v, n, alvo, decrescente);                  \
  }                                                                                  \
  void ordenaParcialVetorial(T* v, std::size_t n, std::size_t k, bool decrescente) { \
    HWY_DYNAMIC_DISPATCH(ordenaParcial##Nome)(v, n, k, decrescente);                 \
  }
ORDENACAOINTERNA_CHAVES_VETORIAIS(ORDENACAOINTERNA_DESPACHO)
#undef ORDENACAOINTERNA_DESPACHO
// NOLINTEND(bugprone-macro-parentheses)

}  // namespace cap4_ordenacaointerna::rapido
#endif
