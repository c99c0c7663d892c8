/*
 * Keeps the Jobs in order and brackets every insertion, removal and clearing with the observer's
 * before and after calls, skipping them while no observer is set.
 */
#include "model/JobList.h"

namespace model {

int JobList::FindSource(std::string_view sourcePath) const {
    for (int i = 0; i < Count(); ++i) {
        if (At(i).sourcePath == sourcePath) return i;
    }
    return -1;
}

void JobList::Append(std::unique_ptr<Job> job) {
    // Count() before the push is the index the new Job takes, the same one JobInserted receives.
    if (observer_) observer_->JobInserting(Count());
    jobs_.push_back(std::move(job));
    if (observer_) observer_->JobInserted(Count() - 1);
}

void JobList::RemoveAt(int index) {
    // An invalid index changes nothing and calls no observer.
    if (!IsValidIndex(index)) return;
    if (observer_) observer_->JobRemoving(index);
    jobs_.erase(jobs_.begin() + index);
    if (observer_) observer_->JobRemoved(index);
}

void JobList::Clear() {
    if (observer_) observer_->JobsClearing();
    jobs_.clear();
    if (observer_) observer_->JobsCleared();
}

void JobList::NotifyChanged(int index) {
    if (observer_) observer_->JobChanged(index);
}

}  // namespace model
