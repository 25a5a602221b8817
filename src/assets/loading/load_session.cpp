#include "assets/data/game_db.h"
#include "assets/loading/load_task.h"
#include "engine/base/log.h"

namespace jade {

Session::Session(CompleteHandler completeHandler, std::string rurl, std::string rURI)
    : completeHandler_(std::move(completeHandler)), rurl_(std::move(rurl)), rURI_(std::move(rURI)) {}

void Session::addTask(LoadTask& task) {
    task.session_ = this;
    tasks_.emplace_back(&task);
}

void Session::OnTaskComplete(const LoadTask& task) {
    if (task.failed()) failedUrls_.push_back(task.rurl);
    loadedProgress_ += GameDB::GetServerVersionDataSize(task.rurl);
    guarded("Session任务执行错误：", [&] { updateProgressHandler(loadedProgress_); });
    std::erase(tasks_, &task);
    if (tasks_.empty()) guarded("Session任务执行错误：", [&] { completeHandler_(rurl_, rURI_); });
}

}  // namespace jade
