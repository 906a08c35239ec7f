// The game's writable folder in the browser's storage (IndexedDB, through the compiler's IDBFS):
// the saved files are loaded into /persist before the program starts, and copied back after
// every write the game makes (WebGame tells Module.sugarloomPersist). A write that comes while
// a copy is under way is copied by one more copy right after it.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir('/persist');
  FS.mount(IDBFS, {}, '/persist');
  addRunDependency('sugarloom-storage');
  FS.syncfs(true, function (error) {
    // The game still starts, with a fresh profile; its writes try the storage again.
    if (error) console.warn('Sugarloom: cannot read the saved game from the browser storage: ' + error);
    removeRunDependency('sugarloom-storage');
  });
});

Module.sugarloomStorage = { copying: false, pending: false };

Module.sugarloomPersist = function () {
  var storage = Module.sugarloomStorage;
  if (storage.copying) {
    storage.pending = true;
    return;
  }
  storage.copying = true;
  FS.syncfs(false, function (error) {
    storage.copying = false;
    if (error) console.error('Sugarloom: cannot save the game in the browser storage: ' + error);
    if (storage.pending) {
      storage.pending = false;
      Module.sugarloomPersist();
    }
  });
};
