#pragma once
// A dialog reached through a global that is made the first time it is used, not at start-up.
//
// The global reads like the pointer it replaces: `name->control`, a `T*` argument, `name.get()`
// all make the form when it is not made yet. Whether the form exists (`if (name)`) is answered
// without making it: it exists from the moment its maker is installed until it is forgotten.
// Where only a made form matters (is it visible, is it the one that sent this), `made()` gives
// the form or null and never makes it.

// What every form global shares: the count of forms made, for the checks that start-up and the
// simulation tick make none.
struct FormsOnDemand {
    static inline long made_count = 0;
};

template <typename T> class FormOnDemand {
  public:
    using Maker = T* (*)();

    constexpr FormOnDemand() = default;
    FormOnDemand(const FormOnDemand&) = delete;
    FormOnDemand& operator=(const FormOnDemand&) = delete;

    // Installs the function that makes the form; the form itself comes on first use.
    void install(Maker maker) { maker_ = maker; }
    // Puts a form made elsewhere in its place, or with null drops the form and its maker (the
    // form's parent deletes the form itself).
    FormOnDemand& operator=(T* form) {
        maker_ = nullptr;
        form_ = form;
        return *this;
    }

    // The form, made now if it is not made yet; null while no maker is installed.
    T* get() {
        if (!form_ && maker_) {
            // While it is being made the form is not there yet, for its own code as for others.
            const Maker maker = maker_;
            maker_ = nullptr;
            ++FormsOnDemand::made_count;
            T* form = maker();
            form_ = form;
            maker_ = maker;
        }
        return form_;
    }
    T* operator->() { return get(); }
    operator T*() { return get(); }

    // The form when it is made, else null: never makes it.
    T* made() const { return form_; }
    // The form exists or is made on demand. (Both forms, so that a test of a global never goes
    // through the conversion to the pointer, which would make the form.)
    explicit operator bool() const { return form_ || maker_; }
    explicit operator bool() { return form_ || maker_; }

  private:
    Maker maker_ = nullptr;
    T* form_ = nullptr;
};
