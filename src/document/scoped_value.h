#pragma once
// A global set to a value for as long as this lives, then given back what it held.
template <typename T> class ValoreProvvisorio {
  public:
    ValoreProvvisorio(T& valore, T provvisorio) : valore_(valore), prima_(valore) { valore = provvisorio; }
    ~ValoreProvvisorio() { valore_ = prima_; }
    ValoreProvvisorio(const ValoreProvvisorio&) = delete;
    ValoreProvvisorio& operator=(const ValoreProvvisorio&) = delete;

  private:
    T& valore_;
    T prima_;
};
