#pragma once

#include "platform/scene/authored.h"

namespace varnokast {

/// Data that content defines once and everything shares. It may be changed, and it lasts as long as its runtime.
class Asset : public Object {
 public:
  /// Its content id, such as "channels/battle/seUnitAdded". Empty for one made by code or written in place.
  const std::string& ContentId() const { return origin.contentId; }
  /// The last word of its id, unless content gives it a `name`.
  const std::string& Name() const { return origin.name; }
  /// The file and line where it is written.
  const Location& Where() const { return origin.where; }

 protected:
  /// Runs once it and all that it refers to are read: the place to check it and to derive what it needs.
  virtual void OnLoaded() {}
  /// Stops the load with the file and line of this asset.
  [[noreturn]] void Fail(std::string_view reason) const { Node::Null(origin.where).Fail(reason); }

 private:
  friend class Content;

  struct Origin {
    std::string contentId;
    std::string name;
    Location where;
  } origin;

  AUTHORED(Asset, Object, ())
};

/// Hands an object to the current runtime, to keep until its end.
Object& KeepForever(std::unique_ptr<Object> object);

/// An asset that no file defines.
template <class T>
T& MakeAsset() {
  (void)kMadeByCode<T>;
  return static_cast<T&>(KeepForever(std::make_unique<T>()));
}

}  // namespace varnokast
