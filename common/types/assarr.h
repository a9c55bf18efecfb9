#pragma once
#include <QObject>

#include <cstdint>
#include <memory>
#include <vector>

// A map of 64-bit keys to objects it owns, kept as two parallel arrays in insertion order.
class TObjArr {
public:
    TObjArr() = default;
    TObjArr(const TObjArr&) = delete;
    TObjArr& operator=(const TObjArr&) = delete;

    // The object stored under the key, nullptr when absent.
    QObject* GetElement(std::int64_t index) const;
    // Stores the object under the key; an object already there is freed and replaced
    // (storing the very object that is there changes nothing).
    void SetElement(std::int64_t index, QObject* value);

    const std::vector<std::int64_t>& keys() const { return m_keys; }
    std::size_t size() const { return m_keys.size(); }

private:
    std::vector<std::int64_t> m_keys;
    std::vector<std::unique_ptr<QObject>> m_vals;
};
