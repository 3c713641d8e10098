/// @file
/// PermutacaoRandomica: clock-seeded random numbers in [0, 1] and in-place shuffles of 1-based
/// arrays (items in slots 1..n; slot 0 is never read or written).
///
/// `rand0a1` reseeds the C library generator from the wall clock (seconds plus microseconds) on
/// every call and draws once, so its value depends only on the clock reading: calls within one
/// microsecond return the same value. It touches the process-wide generator behind srand/rand.
///
/// `permut` visits i = n down to 2, draws r = rand0a1() and exchanges slots i and
/// j = 1 + floor(i r) (j = i when r is exactly 1.0): n - 1 draws, every slot 1..n takes part, and
/// the result is always a permutation of slots 1..n. A count of 1 or less draws nothing and
/// changes nothing. The three overloads differ only in the element they move; the item overload
/// moves pointers only.
///
/// Costs: rand0a1 O(1), permut O(n). Nothing allocates.
#ifndef ORDENACAOINTERNA_PERMUTATION_PERMUTACAORANDOMICA_H
#define ORDENACAOINTERNA_PERMUTATION_PERMUTACAORANDOMICA_H

#include <cstdint>

#include "ordenacaointerna/items/Item.h"

namespace cap4 {

/// Clock-seeded random numbers and in-place shuffles of 1-based arrays; static operations only.
class PermutacaoRandomica {
 public:
  PermutacaoRandomica() = delete;

  /// A double in [0, 1], 1.0 included: rand() / 2147483647.0 after reseeding from the clock.
  static double rand0a1();
  /// Shuffles the item pointers of v[1..n] in place; the items themselves are not touched.
  static void permut(Item<int>** v, int n);
  /// Shuffles the ints of v[1..n] in place.
  static void permut(int* v, int n);
  /// Shuffles the chars of v[1..n] in place.
  static void permut(char* v, int n);
  /// Demonstration: shuffles items with keys 1..20, writes their keys on one line, deletes them.
  static void main();

  /// The platform calls rand0a1 is made of. Tests may hold them still, and `sorttrial` and
  /// `sorttrace` replay a seed through usaSemente (their --semente); otherwise they are the real
  /// calls.
  struct Plataforma {
    void (*relogio)(long& segundos, long& microssegundos);  ///< gettimeofday
    void (*semeia)(unsigned semente);                       ///< srand
    int (*sorteia)();                                       ///< rand
  };
  /// Puts `plataforma` in place of the real calls (it must outlive its use); null restores them.
  static void usaPlataforma(const Plataforma* plataforma);
  /// Replays a fixed clock: from now on the i-th reading (from 0) is second `semente`, microsecond
  /// i, so the seeds are semente, semente + 1, ... (modulo 2^32) and the same semente gives the
  /// same draws wherever the C library is the same. Draws still go through srand and rand.
  /// usaPlataforma(nullptr) gives the real clock back.
  static void usaSemente(std::uint32_t semente);
};

}  // namespace cap4

#endif
