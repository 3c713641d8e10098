/// @file
/// How every partial sort reads a k outside 1..n, on both paths.
///
/// A method asked for the k smallest of n elements does nothing when there is nothing to do
/// (n < 1 or k < 1) and reads a k above n as n, so that it never touches anything outside the
/// elements it was given.
#ifndef ORDENACAOINTERNA_COMUM_LIMITEDEK_H
#define ORDENACAOINTERNA_COMUM_LIMITEDEK_H

namespace cap4_ordenacaointerna::comum {

/// Brings k within 1..n; false when there is nothing to do (n < 1 or k < 1).
template <typename D, typename K>
bool limitaK(D n, K& k) {
  if (n < 1 || k < 1) return false;
  if (k > n) k = static_cast<K>(n);
  return true;
}

}  // namespace cap4_ordenacaointerna::comum

#endif
