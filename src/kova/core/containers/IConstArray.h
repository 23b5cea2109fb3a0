#pragma once

#include <kova/core/containers/IArray.h>

namespace kova {

/// IBucket over constant objects: each operation has the contract of its namesake there.
class IConstBucket : public virtual IBase {
public:
    virtual void add(const IBase* item) = 0;
    virtual void addAll(IConstEnum* source) = 0;
    virtual bool remove(const IBase* item) = 0;
    virtual void removeAll(IConstEnum* source) = 0;
    virtual void clear() = 0;
    virtual int32_t getCount() const = 0;
    virtual bool contains(const IBase* item) const = 0;
    virtual P<IConstEnum> getConstEnum() const = 0;
    virtual bool isEmpty() const = 0;
    virtual void removeAllElements() = 0;
    virtual void trim() = 0;
};

/// IArray over constant objects: each operation has the contract of its namesake there.
class IConstArray : public virtual IConstBucket {
public:
    virtual void insert(int32_t index, const IBase* item) = 0;
    virtual void insertAll(int32_t index, IConstEnum* source) = 0;
    virtual void insertAll(int32_t index, const IArray* source) = 0;
    virtual void insertAll(int32_t index, const IConstArray* source) = 0;
    virtual void insertBefore(const IBase* existing, const IBase* item) = 0;
    virtual void insertAllBefore(const IBase* existing, IConstEnum* source) = 0;
    virtual void insertAllBefore(const IBase* existing, const IArray* source) = 0;
    virtual void insertAllBefore(const IBase* existing, const IConstArray* source) = 0;
    virtual void removeAt(int32_t index) = 0;
    virtual void insertOrMove(int32_t index, const IBase* item) = 0;
    virtual void move(int32_t to, int32_t from) = 0;
    virtual int32_t indexOf(const IBase* item) const = 0;
    virtual int32_t indexOf(int32_t start, const IBase* item) const = 0;
    virtual void setSize(int32_t size) = 0;
    int32_t getCount() const override = 0;
    virtual const IBase* get(int32_t index) const = 0;
    virtual void set(int32_t index, const IBase* item) = 0;
    virtual const IBase* getConst(int32_t index) const = 0;
    virtual void sort(CompareFunction compare, void* context = nullptr) = 0;
    virtual void sort(bool ascending = true) = 0;
};

/// A new empty array.
P<IConstArray> createConstArray();

}  // namespace kova
