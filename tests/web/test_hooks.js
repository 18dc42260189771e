// Joined to the end of the browser tests' varnok.js, after the re-entrant calls, and to
// no player's: what the tests ask of the game in the page, as globalThis.varnokTest. The
// form the module holds, whether a call the page made still runs, and the draws that
// come first.
{
  const call = Module['ccall'];
  let running = 0;
  Module['ccall'] = function (ident, returnType, argTypes, args, opts) {
    const result = call(ident, returnType, argTypes, args, opts);
    if (!opts || !opts.async) return result;
    running += 1;
    return result.finally(() => (running -= 1));
  };
  globalThis.varnokTest = {
    module: Module,
    get busy() {
      return running > 0;
    },
    form() {
      const json = call('varnok_form', 'string', [], []);
      return json && json !== 'null' ? JSON.parse(json) : null;
    },
    queueDraws(text) {
      return call('varnok_queue_draws', 'number', ['string'], [text]);
    },
  };
}
