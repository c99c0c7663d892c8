// The ordered list of Jobs held by the main window; element i is row i of the
// file list and the i-th Job a batch converts. The list owns its Jobs.
//
// Threads: changed only on the user-interface thread, and only while no batch
// runs (every changing command passes the run-state guard first); the
// conversion thread reads it without a lock meanwhile.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "model/Job.h"

namespace model {

// Told about every change, so a view can follow the list: item views need to
// hear of an insertion or removal just before it happens and again just after.
class JobListObserver {
public:
    virtual ~JobListObserver() = default;
    // Before the change; views that need only the after-the-fact calls ignore these.
    virtual void JobInserting(int /*index*/) {}
    virtual void JobRemoving(int /*index*/) {}
    virtual void JobsClearing() {}
    // After the change.
    virtual void JobInserted(int index) = 0;
    // The Jobs after index moved up by one.
    virtual void JobRemoved(int index) = 0;
    virtual void JobsCleared() = 0;
    // Fields of the Job at index that a view may show have changed.
    virtual void JobChanged(int index) = 0;
};

class JobList {
public:
    JobList() = default;
    JobList(const JobList&) = delete;
    JobList& operator=(const JobList&) = delete;

    // The observer must outlive the list or be reset to nullptr first.
    // Watching the list does not change it: a const list can be watched.
    void SetObserver(JobListObserver* observer) const { observer_ = observer; }

    int Count() const { return static_cast<int>(jobs_.size()); }
    bool Empty() const { return jobs_.empty(); }
    bool IsValidIndex(int index) const { return index >= 0 && index < Count(); }
    Job& At(int index) { return *jobs_.at(static_cast<std::size_t>(index)); }
    const Job& At(int index) const { return *jobs_.at(static_cast<std::size_t>(index)); }

    // Index of the first Job with exactly this sourcePath, or -1.
    int FindSource(std::string_view sourcePath) const;

    void Append(std::unique_ptr<Job> job);
    void RemoveAt(int index);
    void Clear();
    // Callers report here after changing a Job's fields in place.
    void NotifyChanged(int index);

private:
    std::vector<std::unique_ptr<Job>> jobs_;
    mutable JobListObserver* observer_ = nullptr;
};

}  // namespace model
