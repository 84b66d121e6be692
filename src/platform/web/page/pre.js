// Runs inside the game's script before main(): the user data directory lives in the browser's
// persistent storage (IndexedDB), read in before the game starts and written back after every save.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir('/persist');
  FS.mount(IDBFS, {}, '/persist');
  addRunDependency('rw-persist');
  FS.syncfs(true, function (err) {
    if (err) console.error('Ringward: the saved data could not be read: ' + err);
    removeRunDependency('rw-persist');
  });
});

// One copy to IndexedDB at a time; writes made meanwhile are taken by one more copy when it ends.
Module.rwPersisted = 0;
(function () {
  var running = false;
  var again = false;
  Module.rwPersist = function () {
    if (running) {
      again = true;
      return;
    }
    running = true;
    FS.syncfs(false, function (err) {
      running = false;
      if (err) console.error('Ringward: the save could not be stored: ' + err);
      else Module.rwPersisted++;
      if (again) {
        again = false;
        Module.rwPersist();
      }
    });
  };
  Module.rwPersistIdle = function () {
    return !running && !again;
  };
})();
