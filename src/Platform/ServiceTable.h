/*
 * Finds the empty std::function members of a plain struct, with the struct's shape worked out at
 * compile time. `require` asks `emptyMembers` for their positions and ends the program if there
 * are any. Below that, `memberCount` finds how many members the struct has, `forEachMember` uses
 * the count to choose a structured binding that names them, and `collectEmpty` tests each one.
 * Nested tables are handled by recursion on the same list and counter, so a position is a flat
 * number over the whole tree, not an index into one struct.
 */
#pragma once

#include <cstddef>
#include <functional>
#include <type_traits>
#include <utility>

#include <QList>
#include <QStringList>
#include <QtGlobal>

namespace glimark::ServiceTable {

// A service table is a plain struct of std::function members (and nested tables) that a part of
// the program is handed by the code that assembles it. These helpers find the members left empty,
// so an unwired service is reported instead of quietly doing nothing. Members of other types
// (pointers, values) are not services and are skipped.

namespace detail {

// Converts to any member type, to count the members of an aggregate by brace initialisation.
struct AnyMember
{
    // T is deduced from the member being initialised, so one AnyMember fits a std::function, a
    // pointer or a nested table alike.
    template <typename T> operator T() const; // never defined: used in unevaluated contexts only
};

// Adds one AnyMember at a time until `T { ... }` no longer compiles; the last number that did is
// the count. For a struct of two services, one and two initialisers compile and three do not, so
// the result is 2. A nested table takes a single initialiser, since AnyMember converts to the
// whole struct, and so counts as one member here.
template <typename T, typename... Members> constexpr std::size_t memberCount()
{
    if constexpr (requires { T { Members {}..., AnyMember {} }; })
        return memberCount<T, Members..., AnyMember>();
    else
        return sizeof...(Members);
}

// Needs the bare type to tell: a const or reference std::function misses the specialisation below
// and lands here as false.
template <typename T> struct IsFunction : std::false_type
{
};
template <typename Signature> struct IsFunction<std::function<Signature>> : std::true_type
{
};

// Arrays are aggregates too, hence the class test. A struct without services also passes: one of
// two ints would be walked into and take two positions, not one.
template <typename T> constexpr bool isTable = std::is_aggregate_v<T> &&std::is_class_v<T> && !IsFunction<T>::value;

// Calls `visit` with every member of `table`, in declaration order.
template <typename T, typename Visit> void forEachMember(const T &table, Visit &&visit)
{
    // A constant, so that `if constexpr` keeps one branch and discards the rest; a structured
    // binding must name exactly as many members as the struct has, so the other branches would not
    // compile.
    constexpr std::size_t count = memberCount<T>();
    // The last branch below has no test of its own and binds exactly 24 names. Raising the limit
    // means giving it a `count == 24` test and adding branches after it.
    static_assert(count <= 24, "a service table of more than 24 members: extend forEachMember");
    // clang-format off
    if constexpr (count == 0) {
    } else if constexpr (count == 1) { const auto &[a] = table; visit(a);
    } else if constexpr (count == 2) { const auto &[a, b] = table; visit(a); visit(b);
    } else if constexpr (count == 3) { const auto &[a, b, c] = table; visit(a); visit(b); visit(c);
    } else if constexpr (count == 4) { const auto &[a, b, c, d] = table; visit(a); visit(b); visit(c); visit(d);
    } else if constexpr (count == 5) { const auto &[a, b, c, d, e] = table; visit(a); visit(b); visit(c); visit(d); visit(e);
    } else if constexpr (count == 6) { const auto &[a, b, c, d, e, f] = table; visit(a); visit(b); visit(c); visit(d); visit(e); visit(f);
    } else if constexpr (count == 7) { const auto &[a, b, c, d, e, f, g] = table; visit(a); visit(b); visit(c); visit(d); visit(e); visit(f); visit(g);
    } else if constexpr (count == 8) { const auto &[a, b, c, d, e, f, g, h] = table; visit(a); visit(b); visit(c); visit(d); visit(e); visit(f); visit(g); visit(h);
    } else if constexpr (count == 9) { const auto &[a, b, c, d, e, f, g, h, i] = table; visit(a); visit(b); visit(c); visit(d); visit(e); visit(f); visit(g); visit(h); visit(i);
    } else if constexpr (count == 10) { const auto &[a, b, c, d, e, f, g, h, i, j] = table; visit(a); visit(b); visit(c); visit(d); visit(e); visit(f); visit(g); visit(h); visit(i); visit(j);
    } else if constexpr (count == 11) { const auto &[a, b, c, d, e, f, g, h, i, j, k] = table; visit(a); visit(b); visit(c); visit(d); visit(e); visit(f); visit(g); visit(h); visit(i); visit(j); visit(k);
    } else if constexpr (count == 12) { const auto &[a, b, c, d, e, f, g, h, i, j, k, l] = table; visit(a); visit(b); visit(c); visit(d); visit(e); visit(f); visit(g); visit(h); visit(i); visit(j); visit(k); visit(l);
    } else if constexpr (count == 13) { const auto &[a, b, c, d, e, f, g, h, i, j, k, l, m] = table; visit(a); visit(b); visit(c); visit(d); visit(e); visit(f); visit(g); visit(h); visit(i); visit(j); visit(k); visit(l); visit(m);
    } else if constexpr (count == 14) { const auto &[a, b, c, d, e, f, g, h, i, j, k, l, m, n] = table; visit(a); visit(b); visit(c); visit(d); visit(e); visit(f); visit(g); visit(h); visit(i); visit(j); visit(k); visit(l); visit(m); visit(n);
    } else if constexpr (count == 15) { const auto &[a, b, c, d, e, f, g, h, i, j, k, l, m, n, o] = table; visit(a); visit(b); visit(c); visit(d); visit(e); visit(f); visit(g); visit(h); visit(i); visit(j); visit(k); visit(l); visit(m); visit(n); visit(o);
    } else if constexpr (count == 16) { const auto &[a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p] = table; visit(a); visit(b); visit(c); visit(d); visit(e); visit(f); visit(g); visit(h); visit(i); visit(j); visit(k); visit(l); visit(m); visit(n); visit(o); visit(p);
    } else if constexpr (count == 17) { const auto &[a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q] = table; visit(a); visit(b); visit(c); visit(d); visit(e); visit(f); visit(g); visit(h); visit(i); visit(j); visit(k); visit(l); visit(m); visit(n); visit(o); visit(p); visit(q);
    } else if constexpr (count == 18) { const auto &[a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q, r] = table; visit(a); visit(b); visit(c); visit(d); visit(e); visit(f); visit(g); visit(h); visit(i); visit(j); visit(k); visit(l); visit(m); visit(n); visit(o); visit(p); visit(q); visit(r);
    } else if constexpr (count == 19) { const auto &[a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q, r, s] = table; visit(a); visit(b); visit(c); visit(d); visit(e); visit(f); visit(g); visit(h); visit(i); visit(j); visit(k); visit(l); visit(m); visit(n); visit(o); visit(p); visit(q); visit(r); visit(s);
    } else if constexpr (count == 20) { const auto &[a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q, r, s, t] = table; visit(a); visit(b); visit(c); visit(d); visit(e); visit(f); visit(g); visit(h); visit(i); visit(j); visit(k); visit(l); visit(m); visit(n); visit(o); visit(p); visit(q); visit(r); visit(s); visit(t);
    } else if constexpr (count == 21) { const auto &[a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q, r, s, t, u] = table; visit(a); visit(b); visit(c); visit(d); visit(e); visit(f); visit(g); visit(h); visit(i); visit(j); visit(k); visit(l); visit(m); visit(n); visit(o); visit(p); visit(q); visit(r); visit(s); visit(t); visit(u);
    } else if constexpr (count == 22) { const auto &[a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q, r, s, t, u, v] = table; visit(a); visit(b); visit(c); visit(d); visit(e); visit(f); visit(g); visit(h); visit(i); visit(j); visit(k); visit(l); visit(m); visit(n); visit(o); visit(p); visit(q); visit(r); visit(s); visit(t); visit(u); visit(v);
    } else if constexpr (count == 23) { const auto &[a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q, r, s, t, u, v, w] = table; visit(a); visit(b); visit(c); visit(d); visit(e); visit(f); visit(g); visit(h); visit(i); visit(j); visit(k); visit(l); visit(m); visit(n); visit(o); visit(p); visit(q); visit(r); visit(s); visit(t); visit(u); visit(v); visit(w);
    } else { const auto &[a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q, r, s, t, u, v, w, x] = table; visit(a); visit(b); visit(c); visit(d); visit(e); visit(f); visit(g); visit(h); visit(i); visit(j); visit(k); visit(l); visit(m); visit(n); visit(o); visit(p); visit(q); visit(r); visit(s); visit(t); visit(u); visit(v); visit(w); visit(x);
    }
    // clang-format on
}

// `position` is the number of the next member, passed by reference so that a nested call goes on
// counting where its parent stopped. Take a table of f, a nested table of g and h, then k: they
// are numbered 0, 1, 2 and 3, and with h and k empty the list ends as 2, 3.
template <typename T> void collectEmpty(const T &table, QList<int> &empty, int &position)
{
    forEachMember(table, [&empty, &position](const auto &member) {
        using Member = std::remove_cvref_t<decltype(member)>;
        // `member` is a const reference, so the tests use its stripped type.
        if constexpr (IsFunction<Member>::value) {
            if (!member)
                empty.append(position);
            // Filled services take a number too, or later positions would shift.
            ++position;
        } else if constexpr (isTable<Member>) {
            // The nested table takes no number itself; the call moves `position` on by the members
            // inside it.
            collectEmpty(member, empty, position);
        } else {
            // Pointers and values are not reported, yet they use up a position, which keeps the
            // numbers in step with the declaration.
            ++position;
        }
    });
}

} // namespace detail

// The positions of the empty services of `table`, counting every member in declaration order
// (the members of a nested table in its place), from 0.
template <typename T> QList<int> emptyMembers(const T &table)
{
    static_assert(detail::isTable<T>, "a service table is a plain struct");
    QList<int> empty;
    int position = 0;
    detail::collectEmpty(table, empty, position);
    return empty;
}

// Stops the program when `table` has an empty service: a part built without its neighbours would
// show controls that do nothing.
template <typename T> void require(const T &table, const char *name)
{
    // The check is made once, at this call: a service cleared later goes unnoticed.
    const QList<int> empty = emptyMembers(table);
    if (empty.isEmpty())
        return;
    QStringList positions;
    for (int position : empty)
        positions.append(QString::number(position));
    // qFatal logs the message and aborts, so `require` returns only when no service is empty. With
    // members 0 and 3 empty the text ends in "(members 0, 3)". The joined string is a temporary
    // that lives until the call is over, long enough for qPrintable's pointer.
    qFatal("%s was built without its services (members %s)", name, qPrintable(positions.join(QLatin1String(", "))));
}

} // namespace glimark::ServiceTable
