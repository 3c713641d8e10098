/// @file
/// Item<T>: the abstract item that every algorithm of the library is written against.
///
/// The algorithms never look inside an item: they order items through the virtual three-way
/// comparison `compara` and, in the heap alone, read and set keys through `recuperaChave` and
/// `alteraChave`. Callers test only the sign of `compara`: a.compara(b) < 0 means a comes first.
///
/// Ownership: items live on the free store and are deleted through Item<T>*; the virtual
/// destructor runs the derived one. The algorithms move item pointers and never create, copy or
/// delete items.
#ifndef ORDENACAOINTERNA_ITEMS_ITEM_H
#define ORDENACAOINTERNA_ITEMS_ITEM_H

#include <string>

/// Items and the utilities around them: Item, MeuItem, PermutacaoRandomica.
namespace cap4 {

/// An item with a key of type T, ordered by `compara`; the algorithms hold items by pointer only.
template <typename T>
class Item {
 public:
  Item() = default;

  /// Negative when this key is less than the other's, 0 when equal, positive when greater.
  virtual int compara(const Item<T>* outro) const = 0;
  /// Gives the item the key `chave`.
  virtual void alteraChave(T chave) = 0;
  /// The item's key.
  virtual T recuperaChave() const = 0;
  /// The item's text form; all printing of items goes through it.
  virtual std::string toString() const = 0;
  virtual ~Item() = default;

 protected:
  /// Copies are only for derived items that choose to allow them; the algorithms never copy.
  Item(const Item&) = default;
  /// As the copy constructor.
  Item& operator=(const Item&) = default;
};

}  // namespace cap4

#endif
