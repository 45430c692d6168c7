#!/usr/bin/env python3
"""Independent values for the time-function and transient-attribute tests.

Each formula is computed here from its written definition with Python's
doubles, narrowed to single precision (f32) after every step that the
library takes in single precision. The printed rows stand in TimeFunctionOracleTest.cpp,
TransientCurvesTest.cpp and TransientValueTest.cpp; rerun this script to
check them.
"""
import math
import struct


def f32(x):
    """Round a double to the nearest single-precision value."""
    if math.isnan(x):
        return x
    if abs(x) > 3.4028235677973366e38:
        return math.copysign(math.inf, x)
    return struct.unpack('<f', struct.pack('<f', x))[0]


LIMIT = f32(1e15)
LOG_LIMIT = math.log(LIMIT)
LOG_FLT_MAX = f32(math.log(3.4028234663852886e38))


def clamp(v):
    if abs(v) < LIMIT:
        return v
    return LIMIT if v > 0 else -LIMIT


def nearly_zero(x):
    return abs(x) / (abs(x) * 0.5 + 2.0 ** -24) <= 2.0 ** -22


def linear(t, zero, coeff, base):
    return clamp(f32(f32(f32(t - zero) * coeff) + base))


def power(t, zero, coeff, pw, base):
    x = f32(f32(t - zero) * coeff)
    if x > 0:
        if pw > 1 and math.log(x) * pw > LOG_LIMIT:
            return clamp(LIMIT)
        return clamp(f32(base + x ** pw))
    return clamp(base if nearly_zero(x) else 0.0)


def exponential(t, zero, a, b, base):
    if b == 0:
        return clamp(base)
    x = f32(f32(t - zero) * a)
    if x >= LOG_FLT_MAX or (abs(b) >= 1 and math.log(abs(b)) + x >= LOG_FLT_MAX):
        return clamp(LIMIT)
    return clamp(f32(base + f32(b * f32(math.exp(x)))))


def sinusoidal(t, zero, coeff, period, base):
    if not period > 0:
        return 0.0
    d = f32(t - zero)
    s = f32(math.sin(d * 6.283185307179586 / period))
    return clamp(f32(f32(coeff * s) + base))


def gaussian(t, a, centre, width):
    if width == 0 or a == 0:
        return 0.0
    d = f32(f32(t - centre) / width)
    return clamp(f32(a * f32(math.exp(-(d * d)))))


def pulse(t, start, amp, rise, high, fall):
    r1 = f32(start + rise)
    r2 = f32(r1 + high)
    r3 = f32(r2 + fall)
    if start < t < r1:
        v = f32(f32(amp / rise) * f32(t - start))
    elif r1 <= t < r2:
        v = amp
    elif r2 <= t < r3:
        v = f32(f32(f32(r3 - t) * amp) / f32(r3 - r2))
    else:
        v = 0.0
    return clamp(v)


def ieee_div(a, b):
    """a / b as IEEE arithmetic gives it, a zero divisor included."""
    if b == 0:
        return math.nan if a == 0 else math.copysign(math.inf, a) * math.copysign(1.0, b)
    return a / b


def double_exponential(t, start, amp, rise, fall):
    if not t > start:
        return 0.0
    dt = f32(t - start)
    e1 = f32(math.exp(f32(ieee_div(-dt, rise))))
    e2 = f32(math.exp(f32(ieee_div(-dt, fall))))
    return clamp(f32(amp * f32(e1 - e2)))


def g(x):
    return '%.9g' % x


def F(*xs):
    return [f32(x) for x in xs]


print('// limits', repr(LOG_LIMIT), repr(LOG_FLT_MAX), g(LIMIT))
print('// linear: t, zero, coeff, base -> value')
for args in [F(15, 10, 2, 1), F(5, 10, 2, 1), F(1.7, 0.1, 3.3, 0.7), F(-2.25, 0.5, -1.75, 0.125)]:
    print('{%s, %s},' % (', '.join(g(a) for a in args), g(linear(*args))))
print('// power: t, zero, coeff, power, base -> value')
for args in [F(2, 0, 1, 2, 3), F(0, 0, 1, 2, 3), F(-1, 0, 1, 2, 3), F(1e4, 0, 1, 3, 0), F(1e6, 0, 1, 3, 0),
             F(4, 0, 1, 0.5, 1), F(3.1, 0.5, 1.3, 1.7, 0.2), F(31622780, 0, 1, 2, -5e14),
             F(31622774, 0, 1, 2, -5e14), F(1e30, 0, 1e8, 0.5, 0)]:
    print('{%s, %s},' % (', '.join(g(a) for a in args), g(power(*args))))
print('// exponential: t, zero, a, b, base -> value')
for args in [F(1, 0, 1, 2, 0), F(100, 0, 1, 2, 0), F(100, 0, 1, -2, 0), F(0, 0, 1, 0, 7), F(50, 0, 1, 0, 7),
             F(-1, 0, 1, 2, 1), F(3.3, 0.25, 0.37, -1.5, 2), F(88.72283935546875, 0, 1, -0.5, 0),
             F(88.72283172607422, 0, 1, -0.5, 0), F(88.1, 0, 1, -2, 0), F(-200, 0, 1, 3, 0.5)]:
    print('{%s, %s},' % (', '.join(g(a) for a in args), g(exponential(*args))))
print('// sinusoidal: t, zero, coeff, period, base -> value')
for args in [F(1, 0, 2, 4, 1), F(3, 0, 2, 4, 1), F(0.5, 0, 2, 4, 1), F(0.5, 0, 2, 0, 1), F(0.5, 0, 2, -1, 1),
             F(5.05, 0.3, 1.7, 2.9, 0.4)]:
    print('{%s, %s},' % (', '.join(g(a) for a in args), g(sinusoidal(*args))))
print('// gaussian: t, a, centre, width -> value')
for args in [F(10, 5, 10, 2), F(12, 5, 10, 2), F(12, 5, 10, 0), F(12, 0, 10, 2), F(2.9, 2.5, 3.3, 0.7)]:
    print('{%s, %s},' % (', '.join(g(a) for a in args), g(gaussian(*args))))
print('// pulse: t, start, amp, rise, high, fall -> value')
for t in [0, 0.5, 1, 2, 3, 3.5, 4, 5]:
    args = F(t, 0, 4, 1, 2, 1)
    print('{%s, %s},' % (', '.join(g(a) for a in args), g(pulse(*args))))
for args in [F(0, 0, 4, 0, 2, 0), F(2, 0, 4, 0, 2, 0), F(0.5, 0.3, 2.7, 0.45, 1.1, 0.8), F(2.2, 0.3, 2.7, 0.45, 1.1, 0.8)]:
    print('{%s, %s},' % (', '.join(g(a) for a in args), g(pulse(*args))))
print('// double exponential: t, start, amp, rise, fall -> value (one ulp for expf)')
for args in [F(1, 0, 1, 1, 2), F(1, 0, 1, 2, 1), F(0, 0, 1, 1, 2), F(1.9, 0.2, 3.1, 0.7, 2.3), F(1, 0, 1, 0, 2)]:
    print('{%s, %s},' % (', '.join(g(a) for a in args), g(double_exponential(*args))))

# Transient-attribute level.
print('// periodic fold of a linear function (coeff 0.7, zero 0, base 0) on (1.3, 4.1]')
s, e = f32(1.3), f32(4.1)
P = f32(e - s)
m = f32(f32(s + e) * 0.5)
for t in F(17.77, -3.2, 4.1, 250.3):
    u = f32(s + f32(math.fmod(t - s, P)))
    for _ in range(11):
        if u > s * 1.00001 and u <= e * 1.00001:
            break
        u = f32(u - P) if u > m else f32(u + P)
    print('{%s, %s},  // folded to %s' % (g(t), g(linear(u, 0, f32(0.7), 0)), g(u)))


def profile(points, t):
    if len(points) < 2:
        return 0.0
    if t < points[0][0] or nearly(t, points[0][0]):
        return points[0][1]
    if t > points[-1][0] or nearly(t, points[-1][0]):
        return points[-1][1]
    r = 0.0
    i = 0
    while i + 1 < len(points) and t > points[i][0]:
        (x0, y0), (x1, y1) = points[i], points[i + 1]
        if x1 >= t:
            r = f32(y0 + f32(f32(f32(y1 - y0) * f32(t - x0)) / f32(x1 - x0)))
        i += 1
    return r


def nearly(a, b):
    if a == b:
        return True
    d = (abs(a) + abs(b)) * 0.5
    if a == 0 or b == 0:
        d += 2.0 ** -24
    return abs(a - b) / d <= 2.0 ** -22


pts = [tuple(F(0.3, 1.7)), tuple(F(2.9, 0.4)), tuple(F(7.1, 2.2))]
print('// profile (0.3, 1.7) (2.9, 0.4) (7.1, 2.2)')
for t in F(-1, 0.3, 1.1, 2.9, 5.5, 7.1, 9):
    print('{%s, %s},' % (g(t), g(profile(pts, t))))

print('// add and multiply: sinusoidal (coeff 1.7, period 2.9, base 0.4, zero 0.3) on (0.5, 6]')
print('// with gaussian (2.5, centre 3.3, width 0.7) on (1, 8]: t -> add, multiply')
for t in F(0.75, 2.9, 3.3, 5.05, 7.5):
    vs = []
    if t > f32(0.5) * 1.00001 and t <= f32(6) * 1.00001:
        vs.append(sinusoidal(t, f32(0.3), f32(1.7), f32(2.9), f32(0.4)))
    if t > f32(1) * 1.00001 and t <= f32(8) * 1.00001:
        vs.append(gaussian(t, f32(2.5), f32(3.3), f32(0.7)))
    add, mul = 0.0, 1.0
    for v in vs:
        add = clamp(f32(add + v))
        mul = clamp(f32(mul * v))
    print('{%s, %s, %s},' % (g(t), g(add), g(mul)))
