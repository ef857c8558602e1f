// PENDING: delete this file once the layer has a source of its own.
