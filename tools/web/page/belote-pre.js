// Runs inside the game's module before main: the browser's storage under /data, the program's
// arguments, and the hand-over of completed saves to that storage.
Module['arguments'] = ['--resources', '/resources', '--data-dir', '/data/belote'].concat(Module['arguments'] || []);
Module['preRun'] = [].concat(Module['preRun'] || []);
Module['preRun'].push(function () {
  FS.mkdir('/data');
  FS.mount(IDBFS, {}, '/data');
  // The saved progress is read back from the browser before the game starts.
  addRunDependency('belote-storage');
  FS.syncfs(true, function (err) {
    if (err) console.warn('belote: saved progress not read from the browser: ' + err);
    try { FS.mkdir('/data/belote'); } catch (e) { /* there from an earlier visit */ }
    removeRunDependency('belote-storage');
  });
});

// The game calls this after each completed save. One copy runs at a time; a save made during a copy
// asks for one more after it, so the last save always reaches the browser's storage.
var beloteStorage = { copying: false, again: false, copies: 0 };
Module['beloteCommitStorage'] = function () {
  if (beloteStorage.copying) { beloteStorage.again = true; return; }
  beloteStorage.copying = true;
  FS.syncfs(false, function (err) {
    beloteStorage.copying = false;
    beloteStorage.copies++;
    if (err) console.warn('belote: save not copied to the browser: ' + err);
    if (beloteStorage.again) { beloteStorage.again = false; Module['beloteCommitStorage'](); }
    else if (Module['onStorageCommitted']) Module['onStorageCommitted'](beloteStorage.copies);
  });
};
// For the page's checks: the files of the data folder.
Module['beloteDataFiles'] = function () {
  try { return FS.readdir('/data/belote').filter(function (n) { return n !== '.' && n !== '..'; }); }
  catch (e) { return []; }
};
// For the page's checks: a text file of the program's memory, or null.
Module['beloteReadText'] = function (file) {
  try { return FS.readFile(file, { encoding: 'utf8' }); } catch (e) { return null; }
};
