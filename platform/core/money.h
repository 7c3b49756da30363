#pragma once

#include <QtGlobal>

namespace skorv::money {

/// The amount in whole cents, rounded half away from zero. Exact for every
/// amount that has at most two decimals (1.005 counts as the decimal 1.005,
/// not as the binary value just below it). Every file writer uses it.
qint64 toCents(double amount);

/// `amount` rounded to `decimals` places, half away from zero, on the same
/// decimal reading as toCents.
double roundHalfUp(double amount, int decimals);

/// Fixed-point currency with four decimals, as the boleto engine computes.
class Currency {
public:
    constexpr Currency() = default;
    static constexpr Currency fromRaw(qint64 tenThousandths) { Currency c; c.raw_ = tenThousandths; return c; }
    static Currency fromDouble(double amount);
    constexpr qint64 raw() const { return raw_; }
    double toDouble() const { return double(raw_) / 10000.0; }
    /// Whole cents, half away from zero.
    qint64 cents() const;
    friend constexpr bool operator==(Currency a, Currency b) { return a.raw_ == b.raw_; }
    friend constexpr auto operator<=>(Currency a, Currency b) { return a.raw_ <=> b.raw_; }
    friend constexpr Currency operator+(Currency a, Currency b) { return fromRaw(a.raw_ + b.raw_); }
    friend constexpr Currency operator-(Currency a, Currency b) { return fromRaw(a.raw_ - b.raw_); }
    Currency& operator+=(Currency o) { raw_ += o.raw_; return *this; }
    Currency& operator-=(Currency o) { raw_ -= o.raw_; return *this; }

private:
    qint64 raw_ = 0;
};

} // namespace skorv::money
