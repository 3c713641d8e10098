/// @file
/// The six partial sorts as one table, from which the programs, the tests, the benchmarks and
/// the trace all take them: each method's name, sorttrial's label and turn, where its result
/// lies, what it promises of the rest, and its entry points on both paths.
///
/// Design: each method is a type of its own, Metodo and its name (MetodoSelecaoParcial), with its
/// description as a constexpr value and two static entry points, `itens` (the item path,
/// OrdenacaoParcial<T>) and `faixa` (the range path,
/// ordenacaointerna/partialsort/OrdenacaoParcialFaixa.h), which forward any further arguments (an
/// order, an observer). MetodosParciais lists the six types once, in the order the library
/// documents them; paraCadaMetodoParcial calls a function on each, for code that needs a method's
/// entry points at compile time (one range type per call), and metodosParciais is the runtime table
/// of their descriptions, derived from the same list, for code that picks a method by name or runs
/// all of them on Item<int> arrays.
#ifndef ORDENACAOINTERNA_PARTIALSORT_METODOSPARCIAIS_H
#define ORDENACAOINTERNA_PARTIALSORT_METODOSPARCIAIS_H

#include <array>
#include <cstddef>
#include <string_view>
#include <tuple>
#include <utility>

#include "ordenacaointerna/items/Item.h"
#include "ordenacaointerna/partialsort/OrdenacaoParcial.h"
#include "ordenacaointerna/partialsort/OrdenacaoParcialFaixa.h"

namespace cap4_ordenacaointerna {

/// Where a method leaves the k smallest.
enum class Resultado {
  noInicio,  ///< in slots 1..k (the range's first k), ascending
  noFim,     ///< in slots n..n-k+1 (the range's last k), the least last
};

/// What the table says of one method.
struct DescricaoDoMetodo {
  const char* nome;       ///< its name in code: "selecaoParcial"
  const char* rotulo;     ///< sorttrial's label for it, written as it stands: "SelecaoParcial: "
  int turno;              ///< its turn in sorttrial, 1 to 6
  Resultado resultado;    ///< where the k smallest lie
  bool mantemPermutacao;  ///< false: the elements past k + 1 may be lost or doubled
  bool usaSlot0;          ///< on the item path it keeps a sentinel in v[0]
  bool quadratico;        ///< O(nk) comparisons on some inputs of every size
  /// The most comparisons it makes on any input of n elements for a k, where its header names
  /// the bound (the partition methods); null otherwise.
  long long (*maximoDeComparacoes)(long long n, long long k);
  /// Its item path for int keys.
  void (*itens)(cap4::Item<int>** v, int n, int k);
};

/// selecaoParcial in the table.
struct MetodoSelecaoParcial {
  /// What the table says of it.
  static constexpr DescricaoDoMetodo descricao{"selecaoParcial",
                                               "SelecaoParcial: ",
                                               1,
                                               Resultado::noInicio,
                                               /* mantemPermutacao */ true,
                                               /* usaSlot0 */ false,
                                               /* quadratico */ true,
                                               nullptr,
                                               &OrdenacaoParcial<int>::selecaoParcial};
  /// OrdenacaoParcial<T>::selecaoParcial, with any further arguments (an observer).
  template <typename T, typename... Resto>
  static void itens(cap4::Item<T>** v, int n, int k, Resto&&... resto) {
    OrdenacaoParcial<T>::selecaoParcial(v, n, k, std::forward<Resto>(resto)...);
  }
  /// The range path's selecaoParcial, with any further arguments (an order, an observer).
  template <typename It, typename... Resto>
  static void faixa(It primeiro, It ultimo, std::ptrdiff_t k, Resto&&... resto) {
    cap4_ordenacaointerna::selecaoParcial(primeiro, ultimo, k, std::forward<Resto>(resto)...);
  }
};

/// insercaoParcial in the table.
struct MetodoInsercaoParcial {
  /// What the table says of it.
  static constexpr DescricaoDoMetodo descricao{"insercaoParcial",
                                               "InsercaoParcial: ",
                                               2,
                                               Resultado::noInicio,
                                               /* mantemPermutacao */ false,
                                               /* usaSlot0 */ true,
                                               /* quadratico */ true,
                                               nullptr,
                                               &OrdenacaoParcial<int>::insercaoParcial};
  /// OrdenacaoParcial<T>::insercaoParcial, with any further arguments (an observer).
  template <typename T, typename... Resto>
  static void itens(cap4::Item<T>** v, int n, int k, Resto&&... resto) {
    OrdenacaoParcial<T>::insercaoParcial(v, n, k, std::forward<Resto>(resto)...);
  }
  /// The range path's insercaoParcial, with any further arguments (an order, an observer).
  template <typename It, typename... Resto>
  static void faixa(It primeiro, It ultimo, std::ptrdiff_t k, Resto&&... resto) {
    cap4_ordenacaointerna::insercaoParcial(primeiro, ultimo, k, std::forward<Resto>(resto)...);
  }
};

/// insercaoParcial2 in the table.
struct MetodoInsercaoParcial2 {
  /// What the table says of it.
  static constexpr DescricaoDoMetodo descricao{"insercaoParcial2",
                                               "InsercaoParcial2: ",
                                               3,
                                               Resultado::noInicio,
                                               /* mantemPermutacao */ true,
                                               /* usaSlot0 */ true,
                                               /* quadratico */ true,
                                               nullptr,
                                               &OrdenacaoParcial<int>::insercaoParcial2};
  /// OrdenacaoParcial<T>::insercaoParcial2, with any further arguments (an observer).
  template <typename T, typename... Resto>
  static void itens(cap4::Item<T>** v, int n, int k, Resto&&... resto) {
    OrdenacaoParcial<T>::insercaoParcial2(v, n, k, std::forward<Resto>(resto)...);
  }
  /// The range path's insercaoParcial2, with any further arguments (an order, an observer).
  template <typename It, typename... Resto>
  static void faixa(It primeiro, It ultimo, std::ptrdiff_t k, Resto&&... resto) {
    cap4_ordenacaointerna::insercaoParcial2(primeiro, ultimo, k, std::forward<Resto>(resto)...);
  }
};

/// heapsortParcial in the table.
struct MetodoHeapsortParcial {
  /// What the table says of it.
  static constexpr DescricaoDoMetodo descricao{"heapsortParcial",
                                               "HeapsortParcial: ",
                                               5,
                                               Resultado::noFim,
                                               /* mantemPermutacao */ true,
                                               /* usaSlot0 */ false,
                                               /* quadratico */ false,
                                               nullptr,
                                               &OrdenacaoParcial<int>::heapsortParcial};
  /// OrdenacaoParcial<T>::heapsortParcial, with any further arguments (an observer).
  template <typename T, typename... Resto>
  static void itens(cap4::Item<T>** v, int n, int k, Resto&&... resto) {
    OrdenacaoParcial<T>::heapsortParcial(v, n, k, std::forward<Resto>(resto)...);
  }
  /// The range path's heapsortParcial, with any further arguments (an order, an observer).
  template <typename It, typename... Resto>
  static void faixa(It primeiro, It ultimo, std::ptrdiff_t k, Resto&&... resto) {
    cap4_ordenacaointerna::heapsortParcial(primeiro, ultimo, k, std::forward<Resto>(resto)...);
  }
};

/// quicksortParcial in the table.
struct MetodoQuicksortParcial {
  /// What the table says of it.
  static constexpr DescricaoDoMetodo descricao{"quicksortParcial",
                                               "QuicksortParcial: ",
                                               4,
                                               Resultado::noInicio,
                                               /* mantemPermutacao */ true,
                                               /* usaSlot0 */ false,
                                               /* quadratico */ false,
                                               &maximoDeComparacoesQuicksortParcial,
                                               &OrdenacaoParcial<int>::quicksortParcial};
  /// OrdenacaoParcial<T>::quicksortParcial, with any further arguments (an observer).
  template <typename T, typename... Resto>
  static void itens(cap4::Item<T>** v, int n, int k, Resto&&... resto) {
    OrdenacaoParcial<T>::quicksortParcial(v, n, k, std::forward<Resto>(resto)...);
  }
  /// The range path's quicksortParcial, with any further arguments (an order, an observer).
  template <typename It, typename... Resto>
  static void faixa(It primeiro, It ultimo, std::ptrdiff_t k, Resto&&... resto) {
    cap4_ordenacaointerna::quicksortParcial(primeiro, ultimo, k, std::forward<Resto>(resto)...);
  }
};

/// tevosortParcial in the table.
struct MetodoTevosortParcial {
  /// What the table says of it.
  static constexpr DescricaoDoMetodo descricao{"tevosortParcial",
                                               "TevosortParcial: ",
                                               6,
                                               Resultado::noInicio,
                                               /* mantemPermutacao */ true,
                                               /* usaSlot0 */ false,
                                               /* quadratico */ false,
                                               &maximoDeComparacoesTevosortParcial,
                                               &OrdenacaoParcial<int>::tevosortParcial};
  /// OrdenacaoParcial<T>::tevosortParcial, with any further arguments (an observer).
  template <typename T, typename... Resto>
  static void itens(cap4::Item<T>** v, int n, int k, Resto&&... resto) {
    OrdenacaoParcial<T>::tevosortParcial(v, n, k, std::forward<Resto>(resto)...);
  }
  /// The range path's tevosortParcial, with any further arguments (an order, an observer).
  template <typename It, typename... Resto>
  static void faixa(It primeiro, It ultimo, std::ptrdiff_t k, Resto&&... resto) {
    cap4_ordenacaointerna::tevosortParcial(primeiro, ultimo, k, std::forward<Resto>(resto)...);
  }
};

/// The six methods, in the order the library documents them (sorttrial runs them by `turno`).
using MetodosParciais =
    std::tuple<MetodoSelecaoParcial, MetodoInsercaoParcial, MetodoInsercaoParcial2,
               MetodoHeapsortParcial, MetodoQuicksortParcial, MetodoTevosortParcial>;

/// Calls f(M{}) for each method type M of MetodosParciais, in its order.
template <typename F>
void paraCadaMetodoParcial(F&& f) {
  std::apply([&f](auto... metodo) { (f(metodo), ...); }, MetodosParciais());
}

/// The descriptions of the method types of a tuple, in its order.
template <typename... Metodo>
constexpr std::array<DescricaoDoMetodo, sizeof...(Metodo)> descricoesDe(std::tuple<Metodo...>*) {
  return {Metodo::descricao...};
}

/// The descriptions of MetodosParciais, in its order.
inline constexpr auto metodosParciais = descricoesDe(static_cast<MetodosParciais*>(nullptr));

/// The description of the method named `nome`, or null when none is.
constexpr const DescricaoDoMetodo* metodoParcialChamado(std::string_view nome) {
  // A loop, since std::find_if is constexpr only from C++20 on.
  for (const DescricaoDoMetodo& m : metodosParciais) {
    // cppcheck-suppress useStlAlgorithm
    if (nome == m.nome) return &m;
  }
  return nullptr;
}

}  // namespace cap4_ordenacaointerna

#endif
