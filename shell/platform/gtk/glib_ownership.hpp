// Owning handles for what GLib, GTK and WebKitGTK hand out: a GObject reference, a boxed value
// with its own free function, a GLib string and a GError. Each frees on destruction, moves but
// never copies, so nothing of theirs is released by hand.
#pragma once

#include <glib-object.h>

#include <string>
#include <utility>

namespace zendrava::platform {

// A value that is freed with a function of its own (g_free, g_error_free, a boxed type's unref).
template <typename T, void (*Free)(T*)>
class GOwned {
 public:
  GOwned() = default;
  explicit GOwned(T* value) : value_(value) {}
  GOwned(GOwned&& other) noexcept : value_(std::exchange(other.value_, nullptr)) {}
  GOwned& operator=(GOwned&& other) noexcept {
    if (this != &other) {
      reset();
      value_ = std::exchange(other.value_, nullptr);
    }
    return *this;
  }
  GOwned(const GOwned&) = delete;
  GOwned& operator=(const GOwned&) = delete;
  ~GOwned() { reset(); }

  T* get() const { return value_; }
  T* operator->() const { return value_; }
  explicit operator bool() const { return value_ != nullptr; }
  // Hands the value over to a callee that takes it ("transfer full" argument).
  T* release() { return std::exchange(value_, nullptr); }
  void reset() {
    if (value_) Free(std::exchange(value_, nullptr));
  }
  // For a call that fills in a new value through a `T**` out-argument; frees the old one first.
  T** out() {
    reset();
    return &value_;
  }

 private:
  T* value_ = nullptr;
};

namespace detail {
template <typename T>
void unrefObject(T* object) {
  g_object_unref(object);
}
}  // namespace detail

// A reference to a GObject.
template <typename T>
class GObjectRef : public GOwned<T, detail::unrefObject<T>> {
 public:
  GObjectRef() = default;
  // Takes over a reference the caller already owns (a "transfer full" return).
  static GObjectRef adopt(T* object) { return GObjectRef(object); }
  // Adds a reference of its own to an object owned elsewhere.
  static GObjectRef retain(T* object) {
    if (object) g_object_ref(object);
    return GObjectRef(object);
  }
  // Turns a floating reference (a fresh GtkWidget) into one of ours.
  static GObjectRef sink(T* object) {
    if (object) g_object_ref_sink(object);
    return GObjectRef(object);
  }

 private:
  explicit GObjectRef(T* object) : GOwned<T, detail::unrefObject<T>>(object) {}
};

namespace detail {
inline void freeText(gchar* text) { g_free(text); }
}  // namespace detail

// A string GLib allocated (g_build_filename, g_filename_to_uri, jsc_value_to_string, …).
using GlibString = GOwned<gchar, detail::freeText>;

// The error of a GLib call: pass `error.out()` as its GError** argument.
using GlibError = GOwned<GError, g_error_free>;

// The text of a GLib string the caller owns, which is freed; "" for null.
inline std::string ownedText(gchar* text) {
  const GlibString owned(text);
  return owned ? std::string(owned.get()) : std::string();
}

// The message of an error, "" when there is none.
inline std::string messageOf(const GlibError& error) { return error ? error->message : ""; }

}  // namespace zendrava::platform
