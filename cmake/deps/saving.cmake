target_link_libraries(iw_saving PUBLIC OpenSSL::Crypto)
